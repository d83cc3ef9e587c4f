#pragma once
// The base of the program's own dialogs (cross-reference editor, the two error lists, the mail form). It
// gives each of them, without code of their own:
// - button glyphs chosen by help context (SetButtonGlyphs) once the form is built;
// - the window position and size kept in the settings file under the form's objectName (key "FormSet"):
//   restored each time the form is shown, stored each time it is closed, whether by close(), the close box
//   or a modal result (accept, reject, done), also when the form then refuses to close;
// - with the "-d" switch, the log lines "DoCreate:", "DoShow:" and "DoClose:" followed by the objectName.
//
// Build forms with TSForm::create<Form>(...) so that the creation step runs after the form's own
// constructor; a form built otherwise runs it at its first showing. Subclasses put their closing checks in
// FormClose() rather than in closeEvent(), so that modal results go through them too.
#include <QDialog>
#include <utility>

namespace platform::settings {
class IniFile;
}

namespace core {

class TSForm : public QDialog {
    Q_OBJECT

public:
    explicit TSForm(QWidget* parent = nullptr);

    template <class Form, class... Args>
    static Form* create(Args&&... args)
    {
        auto* form = new Form(std::forward<Args>(args)...);
        static_cast<TSForm*>(form)->finishCreate();
        return form;
    }

    // The settings file that keeps the position; nullptr (the default) is the program's (formSettingsFile()).
    void setSettingsFile(platform::settings::IniFile* settings) { settings_ = settings; }
    platform::settings::IniFile& settingsFile() const;

    // Design choice of forms that open in the middle of the screen: at the first showing the form is
    // centred on the screen with the size it was given back.
    void setScreenCentred(bool centred) { screenCentred_ = centred; }
    bool isScreenCentred() const { return screenCentred_; }

    void done(int result) override;

protected:
    // Runs once after the form is built: glyphs and the debug line.
    virtual void DoCreate();
    // Runs each time the form is about to become visible, before the subclass's own showEvent work.
    virtual void DoShow();
    // Runs each time the form is closed, before FormClose().
    virtual void DoClose();
    // The form's own closing check: false keeps the form open. The position is stored in any case.
    virtual bool FormClose() { return true; }

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void finishCreate();
    void debugLine(const QString& what) const;

    platform::settings::IniFile* settings_ = nullptr;
    // The size the form had just before its stored position and size were applied at its latest showing.
    int oldWidth_ = 0;
    int oldHeight_ = 0;
    bool created_ = false;
    bool shownOnce_ = false;
    bool screenCentred_ = false;
    bool inCloseEvent_ = false;
};

} // namespace core
