/*
 * Builds the place table from a resource compiled into the program; if that cannot be opened, the
 * table gets empty text.
 */
#include "forms/Places.h"

#include <QtCore/QFile>

namespace vt {

std::shared_ptr<const TPlaceTable> ReadPlaceTable() {
    QFile table(QStringLiteral(":/data/places.tsv"));
    std::string text;
    if (table.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = table.readAll();
        text.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
    return std::make_shared<const TPlaceTable>(std::move(text));
}

}  // namespace vt
