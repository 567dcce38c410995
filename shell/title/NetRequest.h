#pragma once
// Starts an exchange with the companion service on the root's current client.
namespace tesk {

class DisplayObject;

// Unless one of the client's dialogs is up (G_DIALOG_OPEN), marks one as up (and raises `alsoRaise`
// with it), sets the client's mode and asks for the device id, which starts the exchange; false
// when it started nothing.
bool StartNetRequest(const DisplayObject& from, int mode, bool* alsoRaise = nullptr);

}  // namespace tesk
