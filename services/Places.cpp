#include "services/Places.h"

#include <QtCore/QByteArray>
#include <QtCore/QResource>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// The table lives in this static library's resources, which need registering once.
static void InitServiceResources() {
    Q_INIT_RESOURCE(services);
}

namespace vt {

std::shared_ptr<const TPlaceTable> ReadPlaceTable() {
    static const bool registered = (InitServiceResources(), true);
    (void)registered;
    // Unpacked once, and read where it lies.
    const QResource resource(QStringLiteral(":/data/places.tsv"));
    auto bytes = std::make_shared<const QByteArray>(resource.uncompressedData());
    const std::string_view text(bytes->constData(), static_cast<std::size_t>(bytes->size()));
    return std::make_shared<const TPlaceTable>(text, std::move(bytes));
}

void KeepHeapCompact() {
#if defined(__GLIBC__)
    // A fixed threshold: by default the C library raises it to the size of each large
    // block freed, and the next table's blocks then stay in its heap after they go.
    constexpr int kLargeBlock = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    // One heap for every thread: the search is made on threads of its own, and each
    // would get a heap of its own whose pages a few lasting blocks keep after the
    // search goes. The threads are few and brief; they hardly wait for each other.
    mallopt(M_ARENA_MAX, 1);
#endif
}

void GiveBackFreedMemory() {
#if defined(__GLIBC__)
    // The C library keeps large blocks it once handed out for the next request; a
    // clock at rest for hours has none to make.
    malloc_trim(0);
#endif
}

}  // namespace vt
