#pragma once
// Work done with the rights of an ordinary user, so that file permissions bind it also when the tests run as
// the super-user (as they do in CI).
#include <QByteArray>
#include <functional>

namespace testsupport {

// Runs `work` and gives its text: in this process when it is not the super-user's; otherwise in a child process
// that drops to the user nobody and sends the text back. An exception of `work` gives "exception: " and its text.
QByteArray asOrdinaryUser(const std::function<QByteArray()>& work);

} // namespace testsupport
