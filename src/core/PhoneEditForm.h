#pragma once
// The phone book's record editor "Telefon Defteri Bilgi Girişi": data-bound edits of the current entry,
// shown in upper case. "&Kaydet" stores a changed entry and stays open; "&Çıkış" (Esc) closes without
// storing or dropping anything, so an unsaved change stays pending in the list until it moves on. Enter
// and Down move to the next control, Up to the previous one; typed keys are upper-cased.
#include <QDialog>

class QPushButton;

namespace platform::ui {
class DataLineEdit;
}

namespace core {

class TDMphone;

class TPhoneEditForm : public QDialog {
    Q_OBJECT
public:
    TPhoneEditForm(TDMphone& dm, QWidget* parent = nullptr);
    ~TPhoneEditForm() override;

    platform::ui::DataLineEdit* edit(const QString& fieldName) const;
    QPushButton* saveButton() const { return KaydetBtn; }

    void KaydetClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TDMphone& dm_;
    QList<platform::ui::DataLineEdit*> edits_;
    QPushButton* KaydetBtn = nullptr;
    QPushButton* CikisBtn = nullptr;
};

} // namespace core
