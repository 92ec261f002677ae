#pragma once
// MessageBeep and the beep codes of the old platform. Every beep the program
// gives goes through here, so tests can check which sounds were asked for.
#include <vector>

namespace qb {

// Beep types (the message-box icon codes). MB_OK is also the plain "OK" box.
constexpr unsigned MB_OK = 0x00;
constexpr unsigned MB_ICONHAND = 0x10;
constexpr unsigned MB_ICONQUESTION = 0x20;
constexpr unsigned MB_ICONEXCLAMATION = 0x30;
constexpr unsigned MB_ICONASTERISK = 0x40;
constexpr unsigned MB_ICONSTOP = MB_ICONHAND;
constexpr unsigned MB_ICONERROR = MB_ICONHAND;
constexpr unsigned MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr unsigned MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr unsigned MB_SIMPLEBEEP = 0xFFFFFFFFu; // the speaker beep

// Sounds the beep of the type (the desktop has one beep for every type).
void MessageBeep(unsigned type);

// While one exists, beeps are recorded instead of sounded. Nested recorders:
// the newest one records, the older one takes over again when it ends.
class BeepRecorder {
public:
    BeepRecorder();
    ~BeepRecorder();
    BeepRecorder(const BeepRecorder &) = delete;
    BeepRecorder &operator=(const BeepRecorder &) = delete;

    const std::vector<unsigned> &beeps() const { return m_beeps; }
    int count() const { return static_cast<int>(m_beeps.size()); }
    void clear() { m_beeps.clear(); }

private:
    friend void MessageBeep(unsigned);
    std::vector<unsigned> m_beeps;
    BeepRecorder *m_previous;
};

} // namespace qb
