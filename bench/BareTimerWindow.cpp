// SPDX-License-Identifier: MIT
// The floor for the window at rest: a Qt window of the same size that does
// nothing but take a 15 ms timer, as the program's own window does.
#include <QApplication>
#include <QBasicTimer>
#include <QWidget>

namespace {

class TickingWindow : public QWidget {
public:
    TickingWindow() { m_timer.start(15, this); }

protected:
    void timerEvent(QTimerEvent*) override {}

private:
    QBasicTimer m_timer;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TickingWindow window;
    window.setWindowTitle(QStringLiteral("Bare timer"));
    window.resize(1600, 1000);
    window.show();
    return app.exec();
}
