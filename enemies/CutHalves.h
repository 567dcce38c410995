#pragma once
// The two halves of a thrown object's still picture after a lethal cut: each half is copied into
// a picture of its own, shown in a holder put on the scene just below the object, and falls off
// the bottom of the screen in 1.2 s. Nothing pauses the falls.
#include <functional>
#include <memory>
#include <string>

#include "platform/Bitmap.h"
#include "platform/DisplayObject.h"
#include "platform/Scope.h"
#include "platform/tween/Tween.h"

namespace tesk {

class CutHalves {
public:
    struct Half {
        Rect source;                 // the part of the picture the half keeps, at its own place
        Point holderAt;              // where the holder stands on the scene
        double holderRotation = 0;
        Point bitmapAt;              // the picture's top-left corner inside the holder
        double bitmapRotation = 0;   // about that corner
        Point fallTo, fallControl;   // the end and the control point of the fall
        double turnPerUpdate = 0;    // degrees the holder turns on every step of its fall
    };
    struct Layout {
        Half a, b;
    };

    // The swipe angle relative to the object's rotation, brought into (-180, 180].
    static double Relative(double angle, double rotation);
    // The first band whose range holds d (bounds included); 5 for a value between the ranges.
    static int Band(double d);
    // Arrow, knife and axe: the picture is W x H, centred on the object at (x, y).
    static Layout Thrown(double angle, double rotation, double w, double h, Point at, double lastX, double prevX);
    // The barrel's variant: always upright, halves thrown apart or along the swipe.
    static Layout Barrel(double angle, double w, double h, Point at, double lastX, double prevX);

    // Puts both halves below `clip` on its parent and starts their falls; `fallen` runs when the
    // second half has fallen. Nothing happens without a parent or a picture.
    void Play(Scope& scope, DisplayObject& clip, const std::string& picture, const Layout& layout,
              std::function<void()> fallen);
    // Takes the halves off the scene and stops their falls: `fallen` never runs.
    void Remove();

    const std::shared_ptr<Sprite>& holderA() const { return m_sSprite_A; }
    const std::shared_ptr<Sprite>& holderB() const { return m_sSprite_B; }

private:
    struct Piece {
        std::shared_ptr<Sprite>& holder;
        std::shared_ptr<Bitmap>& bitmap;
        std::shared_ptr<BitmapData>& data;
        Tween& fall;
    };
    void Drop(Piece piece);

    std::shared_ptr<BitmapData> m_bBitmapData_A, m_bBitmapData_B;
    std::shared_ptr<Sprite> m_sSprite_A, m_sSprite_B;
    std::shared_ptr<Bitmap> m_bBitmap_A, m_bBitmap_B;
    Tween m_tTween2, m_tTween3;
};

}  // namespace tesk
