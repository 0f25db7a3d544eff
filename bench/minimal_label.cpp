// The yardstick for start-up time, idle cost and memory: the least a Qt Widgets
// program does to show a window with one label. With --clock the label shows the time
// with seconds, changed once a second, as the least clock would.
#include <QtCore/QTime>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("12:00:00"));
    QTimer timer;
    if (QApplication::arguments().contains(QStringLiteral("--clock"))) {
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, &label, [&label] {
            label.setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
        });
        timer.start(1000);
    }
    label.show();
    return QApplication::exec();
}
