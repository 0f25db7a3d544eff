/*
 * Keeps one table of numbered cursors for the whole program and builds cursors from XPM pictures
 * in the resources. LoadCursorA reads a picture and its hot spot, Set stores the result or clears
 * the number, and Get looks it up, so a picture that failed to load ends as the arrow.
 */
#include "components/ScreenCursors.h"

#include <QtCore/QFile>
#include <QtGui/QPixmap>
#include <map>

// The cursors live in this static library's resources, which need registering once.
static void InitComponentResources() {
    // Must stay outside any namespace: the macro declares a function that the linker looks for
    // globally.
    Q_INIT_RESOURCE(components);
}

namespace vt {

namespace {

std::map<int, QCursor>& Table() {
    static std::map<int, QCursor> table;
    return table;
}

// An XPM names its hot spot after the size and colour count: "32 32 3 1 13 9".
std::optional<QPoint> XpmHotSpot(const QByteArray& xpm) {
    // A failed search gives -1 + 2 = 1 and a match at 0 gives 2, so start < 2 means not found.
    const qsizetype start = xpm.indexOf("\n\"") + 2;
    const qsizetype end = xpm.indexOf('"', start);
    if (start < 2 || end < 0) {
        return std::nullopt;
    }
    const QList<QByteArray> values = xpm.mid(start, end - start).simplified().split(' ');
    // Without a hot spot, as in "32 32 3 1", there are four values and the picture is refused.
    if (values.size() < 6) {
        return std::nullopt;
    }
    return QPoint(values[4].toInt(), values[5].toInt());
}

}  // namespace

HCURSOR LoadCursorA(const char* name) {
    static const bool registered = (InitComponentResources(), true);
    (void)registered;
    QFile file(QStringLiteral(":/cursors/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray xpm = file.readAll();
    QPixmap picture;
    const std::optional<QPoint> hotSpot = XpmHotSpot(xpm);
    if (!hotSpot || !picture.loadFromData(xpm, "XPM")) {
        return std::nullopt;
    }
    return QCursor(picture, hotSpot->x(), hotSpot->y());
}

namespace ScreenCursors {

void Set(int number, const HCURSOR& cursor) {
    if (cursor) {
        Table().insert_or_assign(number, *cursor);
    } else {
        Table().erase(number);
    }
}

QCursor Get(int number) {
    const auto it = Table().find(number);
    return it != Table().end() ? it->second : QCursor(Qt::ArrowCursor);
}

}  // namespace ScreenCursors

}  // namespace vt
