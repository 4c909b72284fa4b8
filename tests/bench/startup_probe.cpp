// Starts the designer's window, or a bare Qt window of the same size (empty, or with one label), and
// reports when its first frame was painted and the peak memory until then:
//   startup_probe designer|bare|bare-text LAUNCH_NS
// LAUNCH_NS is the wall-clock time in nanoseconds at which the caller launched the probe.
#include "designer/designer_window.h"
#include "designer/identity.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace {

long long NowNs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// Reports once the first paint event of the watched widget has been handled and flushed.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(long long launchNs) : m_launchNs(launchNs) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, [this] {
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                std::printf("%.2f ms %ld KiB\n", static_cast<double>(NowNs() - m_launchNs) / 1e6,
                            usage.ru_maxrss);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    long long m_launchNs;
    bool m_seen = false;
};

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: startup_probe designer|bare|bare-text LAUNCH_NS\n");
        return 2;
    }
    const bool designer = std::string(argv[1]) == "designer";
    FirstPaint firstPaint(std::atoll(argv[2]));
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    std::unique_ptr<QWidget> window;
    if (designer) {
        shared_ui::prepareApplication(designer::Identity);
        auto designerWindow = std::make_unique<designer::DesignerWindow>();
        designerWindow->findChild<QWidget*>("preview")->installEventFilter(&firstPaint);
        window = std::move(designerWindow);
    } else {
        window = std::make_unique<QWidget>();
        window->setFixedSize(400, 400);
        window->installEventFilter(&firstPaint);
        if (std::string(argv[1]) == "bare-text")
            new QLabel("Text", window.get()); // the least a window with text pays: fonts
    }
    window->show();
    return QApplication::exec();
}
