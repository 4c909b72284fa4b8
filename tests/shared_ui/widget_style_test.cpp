// The style the programs start in: on Windows the one the windows were designed in, even where the system
// would pick another (Qt's Windows 11 style on Windows 11).
#include "shared_ui/application.h"
#include "support/qt_test_main.h"

#include <QStyle>

class WidgetStyleTest : public QObject {
    Q_OBJECT

private slots:
    void theProgramsStartInTheDesignedStyle() {
        QApplication::setStyle("fusion"); // as the system might have it
        shared_ui::prepareApplication({"Zentik", "org.zentik.Zentik", "zentik"});
#ifdef Q_OS_WIN
        QCOMPARE(QApplication::style()->name(), QString("windowsvista"));
#else
        QCOMPARE(QApplication::style()->name(), QString("fusion")); // the platform's own, left as it is
#endif
    }
};

ZENTIK_WINDOW_TEST_MAIN(WidgetStyleTest)
#include "widget_style_test.moc"
