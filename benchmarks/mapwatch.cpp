// mapwatch [--title-contains TEXT] PROGRAM [ARGS...]: starts PROGRAM and prints the milliseconds
// from its start to the moment the X server maps its first top-level window, and the processor
// time its threads had used by then, then ends it. With --title-contains the clock stops instead
// when the title (_NET_WM_NAME or WM_NAME) of one of its mapped top-level windows first holds
// TEXT, as when a database opened at start-up puts its term count in the caption. The watch is outside the program: a client of its own on the same
// display that listens for MapNotify on the root window and takes the first window whose
// _NET_WM_PID is the program's process. Used by benchmarks/startup.sh, which runs it under one
// Xvfb for a whole run. The processor time tells the program's own work from the waiting on a
// busy machine, which the elapsed time also holds.

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

extern char **environ;

namespace {

// A program that has not mapped a window (or shown the title) by then counts as failed.
constexpr int TimeoutMilliseconds = 20000;

double nowMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1.0e6;
}

std::optional<pid_t> windowPid(Display *display, Window window, Atom pidAtom)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char *data = nullptr;
    const int status = XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type,
                                          &format, &count, &remaining, &data);
    std::optional<pid_t> pid;
    if (status == Success && data && type == XA_CARDINAL && format == 32 && count == 1)
        pid = static_cast<pid_t>(*reinterpret_cast<unsigned long *>(data));
    if (data)
        XFree(data);
    return pid;
}

// The run time of all the process's threads so far, from the scheduler's own count in
// nanoseconds (/proc/PID/task/TID/schedstat), finer than the clock ticks of /proc/PID/stat.
double processorMilliseconds(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR *folder = opendir(tasks.c_str());
    if (!folder)
        return 0.0;
    unsigned long long total = 0;
    while (const dirent *entry = readdir(folder)) {
        if (entry->d_name[0] == '.')
            continue;
        const std::string path = tasks + "/" + entry->d_name + "/schedstat";
        if (FILE *file = std::fopen(path.c_str(), "r")) {
            unsigned long long ran = 0;
            if (std::fscanf(file, "%llu", &ran) == 1)
                total += ran;
            std::fclose(file);
        }
    }
    closedir(folder);
    return double(total) / 1.0e6;
}

// The window's title as the program last set it: _NET_WM_NAME (UTF-8), else WM_NAME.
std::string windowTitle(Display *display, Window window, Atom netNameAtom, Atom utf8Atom)
{
    for (const auto &[name, type] : {std::pair{netNameAtom, utf8Atom}, std::pair{Atom(XA_WM_NAME), Atom(AnyPropertyType)}}) {
        Atom actualType = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char *data = nullptr;
        const int status = XGetWindowProperty(display, window, name, 0, 4096, False, type, &actualType, &format,
                                              &count, &remaining, &data);
        std::string title;
        if (status == Success && data && format == 8)
            title.assign(reinterpret_cast<const char *>(data), count);
        if (data)
            XFree(data);
        if (!title.empty())
            return title;
    }
    return {};
}

void endProgram(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int tries = 0; tries < 200; ++tries) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

}

int main(int argc, char *argv[])
{
    int first = 1;
    std::optional<std::string> titleText;
    if (argc > 2 && std::string(argv[1]) == "--title-contains") {
        titleText = argv[2];
        first = 3;
    }
    if (argc <= first) {
        std::fprintf(stderr, "usage: mapwatch [--title-contains TEXT] PROGRAM [ARGS...]\n");
        return 2;
    }
    char **program = argv + first;
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "mapwatch: cannot open the display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    const Atom netNameAtom = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8Atom = XInternAtom(display, "UTF8_STRING", False);
    // Listening before the program starts, so no map can slip past.
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const double started = nowMilliseconds();
    if (posix_spawn(&pid, program[0], &actions, nullptr, program, environ) != 0) {
        std::fprintf(stderr, "mapwatch: cannot start %s\n", program[0]);
        return 2;
    }
    posix_spawn_file_actions_destroy(&actions);

    // When the clock stopped, and the processor time by then.
    std::optional<double> stopped;
    double processor = 0.0;
    bool exited = false;
    // Whether one of the program's mapped top-level windows was found, to watch the title of.
    bool watching = false;
    // Stops the clock if the window's title holds the text; the time is taken after the title
    // is read, an upper bound by one round trip to the server.
    const auto stopAtTitle = [&](Window window) {
        if (windowTitle(display, window, netNameAtom, utf8Atom).find(*titleText) == std::string::npos)
            return;
        stopped = nowMilliseconds();
        processor = processorMilliseconds(pid);
    };
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (!stopped && !exited && nowMilliseconds() - started < TimeoutMilliseconds) {
        while (!stopped && XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == PropertyNotify) {
                if (event.xproperty.atom == netNameAtom || event.xproperty.atom == XA_WM_NAME)
                    stopAtTitle(event.xproperty.window);
                continue;
            }
            if (event.type != MapNotify || event.xmap.event != root)
                continue;
            const double at = nowMilliseconds();
            const double used = processorMilliseconds(pid);
            if (windowPid(display, event.xmap.window, pidAtom) != pid)
                continue;
            if (!titleText) {
                stopped = at;
                processor = used;
                continue;
            }
            watching = true;
            XSelectInput(display, event.xmap.window, PropertyChangeMask);
            // The title may have been set before the selection took effect: read it now.
            XSync(display, False);
            stopAtTitle(event.xmap.window);
        }
        if (stopped)
            break;
        exited = waitpid(pid, nullptr, WNOHANG) == pid;
        if (!exited)
            poll(&connection, 1, 5);
    }

    if (!exited)
        endProgram(pid);
    XCloseDisplay(display);
    if (!stopped) {
        std::fprintf(stderr, "mapwatch: %s %s before %s\n", program[0], exited ? "ended" : "timed out",
                     !titleText ? "it mapped a window"
                     : !watching ? "it mapped a window to watch the title of"
                                 : "its title held the text");
        return 1;
    }
    std::printf("%.3f %.3f\n", *stopped - started, processor);
    return 0;
}
