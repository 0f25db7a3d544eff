// Watches a clock's seconds on the screen: reads a rectangle of a window's pixels from
// the X server many times a millisecond and tells, against CLOCK_REALTIME, how long
// after each whole second the picture changed, which seconds saw no change (a second
// skipped, the text before it standing for two) or two changes (a second doubled), and
// how soon after a stopped process is continued its picture changes.
//   pixel_seconds WINDOW X Y WIDTH HEIGHT SECONDS [PID]
// WINDOW is the X window id; with PID, five SIGSTOP/SIGCONT rounds follow the watch.
// Prints one line of key=value figures (milliseconds).
#include <signal.h>
#include <time.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

namespace {

std::int64_t NowNs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

void SleepNs(std::int64_t ns) {
    const timespec pause{static_cast<time_t>(ns / 1'000'000'000),
                         static_cast<long>(ns % 1'000'000'000)};
    nanosleep(&pause, nullptr);
}

class PixelReader {
public:
    PixelReader(xcb_window_t window, int x, int y, int width, int height)
        : FWindow(window), FX(x), FY(y), FWidth(width), FHeight(height) {
        FConnection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(FConnection)) {
            std::fprintf(stderr, "pixel_seconds: no X display\n");
            std::exit(1);
        }
    }
    ~PixelReader() { xcb_disconnect(FConnection); }

    // A digest of the rectangle's pixels, or nothing if the server refused.
    std::optional<std::uint64_t> Read() {
        xcb_get_image_reply_t* image = xcb_get_image_reply(
            FConnection,
            xcb_get_image(FConnection, XCB_IMAGE_FORMAT_Z_PIXMAP, FWindow,
                          static_cast<std::int16_t>(FX), static_cast<std::int16_t>(FY),
                          static_cast<std::uint16_t>(FWidth), static_cast<std::uint16_t>(FHeight),
                          ~0u),
            nullptr);
        if (image == nullptr) {
            return std::nullopt;
        }
        const std::uint8_t* data = xcb_get_image_data(image);
        const int length = xcb_get_image_data_length(image);
        std::uint64_t digest = 14695981039346656037ull;  // FNV-1a
        for (int i = 0; i < length; ++i) {
            digest = (digest ^ data[i]) * 1099511628211ull;
        }
        std::free(image);
        return digest;
    }

private:
    xcb_connection_t* FConnection;
    xcb_window_t FWindow;
    int FX, FY, FWidth, FHeight;
};

// Between reads: a fraction of a millisecond, leaving the two cores to the program
// watched and the X server.
constexpr std::int64_t kPollNs = 150'000;

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const auto index =
        static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 7) {
        std::fprintf(stderr, "usage: pixel_seconds WINDOW X Y WIDTH HEIGHT SECONDS [PID]\n");
        return 2;
    }
    PixelReader reader(static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0)),
                       std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                       std::atoi(argv[5]));
    const int seconds = std::atoi(argv[6]);
    const pid_t pid = argc > 7 ? static_cast<pid_t>(std::atoi(argv[7])) : 0;

    // Each change is dated by the end of the read that saw it: at most one read late.
    std::vector<std::int64_t> changes;
    std::optional<std::uint64_t> last = reader.Read();
    const std::int64_t end = NowNs() + std::int64_t{seconds} * 1'000'000'000;
    int failedReads = 0;
    long reads = 0;
    while (NowNs() < end) {
        ++reads;
        SleepNs(kPollNs);
        const std::optional<std::uint64_t> now = reader.Read();
        const std::int64_t at = NowNs();
        if (!now) {
            ++failedReads;
            continue;
        }
        if (last && *now != *last) {
            changes.push_back(at);
        }
        last = now;
    }

    std::vector<double> latencies;
    std::map<std::int64_t, int> perSecond;
    for (std::int64_t at : changes) {
        latencies.push_back(static_cast<double>(at % 1'000'000'000) / 1e6);
        ++perSecond[at / 1'000'000'000];
    }
    int skipped = 0, doubled = 0;
    if (!changes.empty()) {
        // Whole seconds inside the watch only: the first and last are cut.
        for (std::int64_t second = changes.front() / 1'000'000'000 + 1;
             second < changes.back() / 1'000'000'000; ++second) {
            const int count = perSecond.count(second) ? perSecond[second] : 0;
            skipped += count == 0;
            doubled += count >= 2;
        }
    }
    std::printf(
        "reads_per_ms=%.1f changes=%zu median=%.2f p99=%.2f max=%.2f skipped=%d doubled=%d "
        "failed_reads=%d",
        static_cast<double>(reads) / (seconds * 1000.0), changes.size(), Percentile(latencies, 0.5),
        Percentile(latencies, 0.99),
        latencies.empty() ? 0.0 : *std::max_element(latencies.begin(), latencies.end()), skipped,
        doubled, failedReads);

    if (pid > 0) {
        // Stopped for 2.3 s from various points of a second, so the picture is stale
        // when continued: how long until it is redrawn.
        std::vector<double> recoveries;
        for (int round = 0; round < 5; ++round) {
            const std::int64_t at = NowNs();
            const std::int64_t phase = 150'000'000 + round * 170'000'000;
            SleepNs((phase - at % 1'000'000'000 + 1'000'000'000) % 1'000'000'000);
            kill(pid, SIGSTOP);
            SleepNs(2'300'000'000);
            const std::optional<std::uint64_t> stale = reader.Read();
            const std::int64_t continued = NowNs();
            kill(pid, SIGCONT);
            double recovery = -1;
            while (NowNs() - continued < 2'000'000'000) {
                const std::optional<std::uint64_t> now = reader.Read();
                if (now && now != stale) {
                    recovery = static_cast<double>(NowNs() - continued) / 1e6;
                    break;
                }
                SleepNs(kPollNs);
            }
            recoveries.push_back(recovery < 0 ? 2000.0 : recovery);
            SleepNs(1'200'000'000);
        }
        std::printf(" after_sigcont_max=%.2f after_sigcont_median=%.2f",
                    *std::max_element(recoveries.begin(), recoveries.end()),
                    Percentile(recoveries, 0.5));
    }
    std::printf("\n");
    return 0;
}
