#pragma once

namespace nw {

/// Which of the interaction ray's views is open. Whatever the player carries ignores its input meanwhile.
struct ViewFlags {
    static inline bool ExaminingObject = false;
    static inline bool ReadingPaper = false;
    static inline bool UsingSecurityCam = false;  ///< A monitor or a hiding place.
    static inline bool UsingShowItem = false;     ///< An item's close-up.

    static bool hands_are_busy() { return ExaminingObject || ReadingPaper || UsingSecurityCam; }
    static void clear_views() { ExaminingObject = ReadingPaper = UsingSecurityCam = UsingShowItem = false; }
};

}  // namespace nw
