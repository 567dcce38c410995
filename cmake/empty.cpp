// Keeps the game library non-empty while the subsystems are still being written.
