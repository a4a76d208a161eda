#pragma once
// What outlives one visit of the mini-game's scene: the stages unlocked in this run of the
// app (never stored, so a new process starts at 1) and the stored tutorial flag.

namespace R57 {

class DataMgr {
public:
    // Stages unlocked, counted from 1.
    static inline int GameStage = 1;
    // Cache of the stored tutorial flag; -1 until the store has been read.
    static inline int tutorial = -1;

    // The flag, read once from the store (int "Tutorial", default 1): true when it is 1.
    static bool getTutorial();
    // Caches and stores 1 for true, 0 for false.
    static void setTutorial(bool on);
};

}  // namespace R57
