#pragma once
// Today's date as the tour-group rules read it (a credit that falls due today): the machine's date, unless a
// test has fixed it, so that a test run across midnight reads one date throughout.
#include <QDate>

namespace tour {

QDate today();

// Fixes today's date while it lives.
class FixedToday {
public:
    explicit FixedToday(QDate day);
    ~FixedToday();
    FixedToday(const FixedToday&) = delete;
    FixedToday& operator=(const FixedToday&) = delete;

private:
    QDate previous_;
};

} // namespace tour
