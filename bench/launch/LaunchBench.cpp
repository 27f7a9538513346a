// Launch to first window shown, and peak memory, of the game beside a bare Qt window with a label
// and a push button and beside the game's title screen built with plain Qt, launched in turn. Run
// by hand on an X display (scripts/with-services.sh, which also brings a sound server) as:
// bench_launch [runs] [--point-at-start]
//
// Each run starts the program, waits for its first top-level window to be mapped (a MapNotify on
// the root window) and then painted (a pixel inside it turns the colour the program paints there),
// lets it run one second more, so that what it does after its first frame counts too, then ends it
// and reads its peak resident size from wait4. With --point-at-start the pointer moves onto the
// game's Start (the bare window's button) once the window has painted, as a player about to start
// does, so that the memory figures include what the game loads for the game itself. The game is
// held to the plain-Qt title screen at the 90th percentile and at the slowest launch, which a
// loaded machine shows best.
#include "FormLayout.h"
#include "Twips.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Launch {
    double millisecondsToShown;
    long peakKilobytes;
};

struct Point {
    int x, y;
};

struct Program {
    const char* name;
    std::filesystem::path path;
    std::uint32_t paintedColour;   // 0xRRGGBB at (5, 300) once the window has painted
    Point button;                  // the middle of the button a player presses first
};

constexpr Point middleOf(const quiz::TwipRect& r)
{
    return {quiz::twipsToPixels(r.left + r.width / 2), quiz::twipsToPixels(r.top + r.height / 2)};
}

std::uint32_t pixel(xcb_connection_t* x, xcb_window_t window)
{
    auto cookie = xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 5, 300, 1, 1, ~0u);
    xcb_get_image_reply_t* reply = xcb_get_image_reply(x, cookie, nullptr);
    std::uint32_t value = 0;
    if (reply && xcb_get_image_data_length(reply) >= 4)
        std::memcpy(&value, xcb_get_image_data(reply), 4);
    std::free(reply);
    return value & 0xFFFFFF;
}

Launch launchOnce(xcb_connection_t* x, const Program& program, bool pointAtButton)
{
    const char* path = program.path.c_str();
    const auto started = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execl(path, path, static_cast<char*>(nullptr));
        _exit(127);
    }
    xcb_window_t mapped = XCB_NONE;
    const int fd = xcb_get_file_descriptor(x);
    while (mapped == XCB_NONE) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY && mapped == XCB_NONE)
                mapped = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
            std::free(event);
        }
        if (mapped != XCB_NONE)
            break;
        pollfd wait{fd, POLLIN, 0};
        if (poll(&wait, 1, 20'000) <= 0)
            throw std::runtime_error(std::string("no window from ") + path);
    }
    while (pixel(x, mapped) != program.paintedColour) {
        if (Clock::now() - started > std::chrono::seconds(20))
            throw std::runtime_error(std::string("no paint from ") + path);
        usleep(200);
    }
    const double shown = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    if (pointAtButton) {
        xcb_warp_pointer(x, XCB_NONE, mapped, 0, 0, 0, 0, std::int16_t(program.button.x), std::int16_t(program.button.y));
        xcb_flush(x);
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    return {shown, usage.ru_maxrss};
}

// The smallest value at least `fraction` of the values do not exceed.
template <typename T> T percentile(std::vector<T> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * double(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

template <typename T> T median(const std::vector<T>& values)
{
    return percentile(values, 0.5);
}

std::filesystem::path gameFolder()
{
    const std::filesystem::path bin = QUIZ_BIN_DIR;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("bench-launch-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    for (const char* file : {"quiztycoon", SOUND_MODULE, "data.dat", "zedovuzu.au"})
        std::filesystem::copy_file(bin / file, folder / file, std::filesystem::copy_options::overwrite_existing);
    std::ofstream(folder / "data2.dat", std::ios::binary) << "0\r\n";
    return folder;
}

} // namespace

int main(int argc, char* argv[])
{
    int runs = 15;
    bool pointAtButton = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--point-at-start") == 0)
            pointAtButton = true;
        else
            runs = std::atoi(argv[i]);
    }
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    const std::filesystem::path folder = gameFolder();
    // The bare window shows the Fusion style's window grey, the game its blue.
    const Point start = middleOf(quiz::layoutRow("cmdStart").rect);
    const Program programs[] = {{"bare window", BARE_WINDOW, 0xEFEFEF, {395, 215}},
                                {"title copy", TITLE_SCREEN_COPY, 0x0000FF, start},
                                {"quiztycoon", folder / "quiztycoon", 0x0000FF, start}};
    constexpr int count = std::size(programs);
    constexpr int copy = 1;
    constexpr int game = 2;
    std::vector<Launch> results[count];
    for (int i = 0; i < runs; ++i)
        for (int p = 0; p < count; ++p) {
            // In the screen's corner, over neither window, until a run points at a button.
            xcb_warp_pointer(x, XCB_NONE, screen->root, 0, 0, 0, 0, 0, 0);
            results[p].push_back(launchOnce(x, programs[p], pointAtButton));
        }
    std::filesystem::remove_all(folder);

    std::vector<double> times[count];
    std::vector<long> memory[count];
    for (int p = 0; p < count; ++p)
        for (const Launch& l : results[p]) {
            times[p].push_back(l.millisecondsToShown);
            memory[p].push_back(l.peakKilobytes);
        }
    std::printf("%-12s %10s %10s %10s %10s %12s\n", "program", "min ms", "median ms", "p90 ms", "max ms", "peak RSS MB");
    for (int p = 0; p < count; ++p)
        std::printf("%-12s %10.1f %10.1f %10.1f %10.1f %12.1f\n", programs[p].name,
                    *std::min_element(times[p].begin(), times[p].end()), median(times[p]), percentile(times[p], 0.9),
                    *std::max_element(times[p].begin(), times[p].end()), median(memory[p]) / 1024.0);
    const auto slowest = [&](int p) { return *std::max_element(times[p].begin(), times[p].end()); };
    std::printf("against the bare window: time ratio %.2f, extra memory %.1f MB\n", median(times[game]) / median(times[0]),
                (median(memory[game]) - median(memory[0])) / 1024.0);
    std::printf("against the title copy: median %.2f, p90 %.2f, slowest %.2f of its slowest (%d runs each)\n",
                median(times[game]) / median(times[copy]),
                percentile(times[game], 0.9) / percentile(times[copy], 0.9), slowest(game) / slowest(copy), runs);
    xcb_disconnect(x);
}
