#pragma once
// The signature panel Pic_qmd: the "append when copying" switch, the
// signature text, and its edit and save buttons. One panel; the window
// moves it onto whichever lottery page is in front.
#include "widgets/busy_cursor.h"
#include "widgets/controls.h"

#include <functional>

struct Services;
class mycode;

class SignaturePanel : public VbPicture {
    Q_OBJECT
public:
    SignaturePanel(QWidget *parent, Services &services, mycode &code);

    VbCheck *Check_sx() const { return check_; }
    VbMemoBox *T_canshu() const { return text_; }
    VbButton *Cgn(int index) const;

    void cgn_dispatch(int index);
    // True while the signature can be edited ("编辑" green).
    bool editing() const { return editing_; }
    void signature_update(bool save);
    void settings_load();

    static const QString defaultSignature;

    // Runs each button's action; without a window's entry, directly.
    void setButtonEntry(ButtonEntry entry) { entry_ = std::move(entry); }

private:
    // The edit mode into the "编辑" button's colour and the box.
    void showEditing();

    Services &services_;
    mycode &code_;
    ButtonEntry entry_ = run_directly;
    bool editing_ = false;
    VbCheck *check_;
    VbMemoBox *text_;
    VbButton *edit_;
    VbButton *save_;
    VbButton *spare_;
};
