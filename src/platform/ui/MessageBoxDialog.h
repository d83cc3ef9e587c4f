#pragma once
// The program's message box: caption, icon and buttons of its kind, the text
// wrapped at half the screen width, centred on the screen. Its result is the
// pressed button's modal result; Esc presses the cancel button when there is one
// (and does nothing otherwise); the close box gives MrCancel.
#include "platform/ui/MessageBoxContent.h"

#include <QDialog>
#include <QList>

class QPushButton;

namespace platform::ui {

class MessageBoxDialog : public QDialog {
    Q_OBJECT
public:
    explicit MessageBoxDialog(const MessageBoxContent& content, QWidget* parent = nullptr);

    QList<QPushButton*> buttons() const { return buttons_; }

public slots:
    // The close box (and Alt+F4) end up here.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* cancelButton() const;
    QPushButton* defaultButton() const;

    QList<QPushButton*> buttons_;
};

} // namespace platform::ui
