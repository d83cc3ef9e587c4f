#pragma once
// Failure of the report engine (layout, writing or reading a report file).
#include <stdexcept>

#include <QString>

namespace report {

class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    QString message() const { return message_; }

private:
    QString message_;
};

} // namespace report
