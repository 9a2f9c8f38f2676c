#pragma once
// The signature panel Pic_qmd: the "append when copying" switch, the
// signature text, and its edit and save buttons. One panel; the window
// moves it onto whichever lottery page is in front.
#include "widgets/controls.h"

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
    void signature_update(bool save);
    void settings_load();

    static const QString defaultSignature;

Q_SIGNALS:
    // A click on a Cgn element, to be run through the window's button entry.
    void buttonClicked(int index);

private:
    Services &services_;
    mycode &code_;
    VbCheck *check_;
    VbMemoBox *text_;
    VbButton *edit_;
    VbButton *save_;
    VbButton *spare_;
};
