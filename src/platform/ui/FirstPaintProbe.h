#pragma once
// Start-up measuring hook, shared by the program and the window its start-up is compared with: once
// the window has been painted for the first time, it prints "first paint <ns>" on standard output, <ns>
// being the steady clock (the system's monotonic clock, the same in every process) at that moment, and
// then runs `then`. A parent process that reads the same clock just before starting the child measures the
// whole start-up, loading of the libraries included. Header only, so that that window links nothing
// of the program.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <functional>
#include <utility>

namespace platform::ui {

class FirstPaintProbe : public QObject {
public:
    FirstPaintProbe(QWidget& window, std::function<void()> then)
        : QObject(&window), window_(window), then_(std::move(then))
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Any widget of the window may be the first one painted; the zero timer runs once the whole paint
        // pass, which happens inside one event, is over.
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == &window_) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::printf("first paint %lld\n",
                            static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
                std::fflush(stdout);
                then_();
            });
        }
        return false;
    }

private:
    QWidget& window_;
    std::function<void()> then_;
};

} // namespace platform::ui
