#pragma once

#include <thread>

// fontconfig reads its configuration and the font caches the first time a window lays out
// text: about a third of the work before the main window first shows. A warm-up does that on a
// thread of its own while the application connects to the display. Qt finds fontconfig ready
// afterwards, as long as no text is laid out before wait() returns (fontconfig would otherwise
// load everything a second time on the main thread).
class FontConfigWarmUp
{
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp &) = delete;
    FontConfigWarmUp &operator=(const FontConfigWarmUp &) = delete;

    // Returns once fontconfig is ready; later calls return at once.
    void wait();

private:
    std::thread m_thread;
};
