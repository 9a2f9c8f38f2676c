#pragma once
// The utility class: small clipboard, text, control and drawing operations
// the pages call. It keeps nothing between calls; the window owns the one
// shared instance and every page uses that one.
#include "common/clipboard_read.h"
#include "platform/outcome.h"
#include "platform/services.h"

#include <QString>

class QComboBox;
class QListWidget;
class QWidget;
class TextBox;
class VbButton;
class VbPicture;

// What a copy or an export of a list without bets says instead: the
// clipboard keeps what it holds and no file is written.
inline const QString kNoBetsNotice = QStringLiteral("还没有号码，请先出号");

class mycode {
public:
    // The window whose controls the operations address by name.
    mycode(Services &services, QWidget *window);

    // Replaces the whole content of a text box in one step, as ANSI text
    // would show it.
    void text_Send_data(const QString &mydata, TextBox *t);
    // Scrolls the box so that its last line is in view.
    void text_goto_di(TextBox *t);
    // Sets the text of the listed elements ("00.01.02") of a control array.
    void text_set_val(const QString &name_button, const QString &index_button, const QString &mb_str);

    void check_set_val(const QString &ctl_name, int ctl_index_1, int ctl_index_2, int ctl_index_val);
    void button_set_color(const QString &ctl_name, int ctl_index_ks, int ctl_index_js, quint32 ctl_yanse);
    // Mode 1: color_1; mode 2: color_2; mode 3: color_2 when the button shows
    // color_1, else color_1; any other mode: nothing.
    void button_set_color_diandong(VbButton *Button, int bz, quint32 color_1, quint32 color_2);
    void button_set_color_duo_1(const QString &ctl_name, const QString &str_one, quint32 ys_one, const QString &str_all,
                                quint32 ys_all);
    void button_dianji_string(const QString &name_button, const QString &index_button);
    void combobox_set_csh(QComboBox *ctl, int val_ks, int val_js);
    void combobox_set_val_string(const QString &name_button, const QString &index_button, const QString &mb_str);
    void list_add_news(QListWidget *list, const QString &str, int cd);
    void list_goto_di(QListWidget *list);
    void pic_line(VbPicture *Pic, int x1, int Y1, int x2, int Y2, int line_dx, quint32 ys);
    void pic_wrid(VbPicture *Pic, int x, int y, const QString &str, int dx, bool cx, quint32 ys);
    void pic_yuan(VbPicture *Pic, int x, int y, int r, quint32 ys_nei, quint32 ys_wai);
    void pic_fangkuai(VbPicture *Pic, int x1, int Y1, int x2, int Y2, quint32 ys);

    // Copies the text, followed by CR LF and the signature when
    // "复制时加上以下内容" is ticked, with up to 100 attempts while another
    // program holds the clipboard; shows the "copied" notice, or the error
    // message when the copy failed.
    void data_cpp(const QString &mysj);
    // The same without the signature.
    void data_cp(const QString &mysj);
    // A copy button's copy: data_cpp of the bets when the list holds any
    // (holdsBets, as its owner's state says, and a text that is not blank);
    // otherwise the clipboard is left alone and tell_no_bets says why.
    void copy_bets(const QString &bets, bool holdsBets = true);
    // The notice for a copy or an export of a list without bets.
    void tell_no_bets();

    // Four five-digit bets with their separators a line.
    QString a_mydata_5x_dd_format(const QString &mystr, int hang);

    // The clipboard's text, trimmed of spaces; a clipboard held by another
    // program is retried a bounded number of times, letting the window work.
    QString get_ztb();
    // The same read for a paste that replaces a list: it tells a text from
    // an empty clipboard, a picture, a clipboard nobody answers for, so the
    // list stays as it was unless a text came.
    PasteRead read_ztb();
    QString only_str(const QString &yuan_str, const QString &mubiao_str);
    QString only_str_no(const QString &yuan_str, const QString &mubiao_str);
    // The last cd digits of a fresh random number.
    QString get_sjm(int cd);
    QString a_get_val_zhongjian(const QString &mystr, const QString &q_str, const QString &h_str);

    // Creates or replaces the file with the text (spaces at the ends removed,
    // CR LF added, GBK); failures are silent, as callers of this form expect.
    void wrid_data(const QString &ls_url, const QString &sj);
    QString read_data(const QString &ls_url);
    // Writes at the start of the file without emptying it; a failure, with
    // its reason, reaches the caller.
    Outcome wrid_data_byte(const QString &ls_url, const QByteArray &sj);
    QByteArray read_data_byte(const QString &ls_url);

    // Blocking HTTP: the body of a 200 answer decoded from GBK, else empty.
    QString XMLHttpRequest(const QString &XmlHttpMode, const QString &XmlHttpURL, const QString &XmlHttpData,
                           int chaoshi_haomiao);
    // The same, decoded with the answer's own character set.
    QString XMLHttpRequest1(const QString &XmlHttpMode, const QString &XmlHttpURL, const QString &XmlHttpData,
                            int chaoshi_haomiao);
    // The data sent as it stands; fanhui 1 the GBK body, 2 the body in its own
    // character set, 3 the answer's headers as far as known.
    QString MSHttpRequest(const QString &XmlHttpMode, const QString &XmlHttpURL, const QString &XmlHttpData,
                          int chaoshi_haomiao, int fanhui);
    // Opens a web address in the default browser. Only http and https
    // addresses are handed on; anything else, or a refusal, gets the
    // message "出现错误，未能打开下载页面".
    void op_url(const QString &url);
    // Waits the given seconds while the window keeps working.
    void yanshi(double ys_time);

private:
    QString url_encode(const QString &text);
    // One attempt to put the text on the clipboard, after one yield: a
    // success when the clipboard now holds it. The failure's kind tells a
    // clipboard held by another program (Busy, tried again) from a refusal.
    Outcome set_ztb(const QString &text);
    void copyWithRetries(const QString &text);
    // Elements of a control array of the window, by their element names.
    QWidget *element(const QString &array, int index) const;
    QList<QWidget *> elements(const QString &array) const;

    Services &services_;
    QWidget *window_;
};
