// Receives the addresses the desktop would have opened.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QUrl>
#include <string>
#include <vector>

namespace vt::test {

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    std::vector<std::string>* log = nullptr;

public Q_SLOTS:
    void Catch(const QUrl& url) {
        if (log != nullptr) {
            log->push_back("open " + url.toString().toStdString());
        }
    }
};

}  // namespace vt::test
