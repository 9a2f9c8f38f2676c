/*
 * Gives the window's named control arrays (objects named like "C_ssc_gn_41") bulk operations
 * driven by dot-separated index lists, plus painting on a picture's canvas, clipboard copies with
 * retries and an optional signature, and file and HTTP wrappers over `services_`. Controls are
 * found by object name under `window_`, and each name is split at its last underscore into array
 * and index. Several calls let `services_.loop` run before they act, so the window keeps working
 * during clipboard, random and file work. Nothing here holds state beyond the services and the
 * window it was built with.
 */
#include "panels/mycode.h"

#include "common/clipboard_read.h"
#include "common/file_rules.h"
#include "common/rng.h"
#include "common/text_rules.h"
#include "lottery/bet_text.h"
#include "online/web_helpers.h"
#include "platform/http_client.h"
#include "platform/log_categories.h"

#include "platform/gbk.h"
#include "widgets/controls.h"
#include <QElapsedTimer>
#include <QThread>

#include <QComboBox>
#include <QFontMetrics>
#include <QListWidget>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringList>

namespace {
// `data_cpp` looks up these two names: when the check's value is 1, the text of the box behind the
// second name is appended to the copy.
const QString kCheckName = QStringLiteral("Check_sx_0");
const QString kSignatureName = QStringLiteral("T_canshu_0");

// "07.08.09" gives 7, 8, 9; empty pieces are skipped, so "07..09" gives 7, 9, and a piece that is
// not a number gives 0 through toInt.
QList<int> indexesOf(const QString &list)
{
    QList<int> out;
    const QStringList pieces = list.split(QLatin1Char('.'));
    for (const QString &piece : pieces) {
        if (piece.trimmed().isEmpty())
            continue;
        out.append(piece.trimmed().toInt());
    }
    return out;
}

// The array element behind an element name such as "C_ssc_gn_41".
bool splitElementName(const QString &name, QString *array, int *index)
{
    // "C_ssc_gn_41" splits into "C_ssc_gn" and 41; no underscore, or one only at position 0, gives
    // false. The index is written even when the suffix is not a number, but then false is
    // returned.
    const qsizetype cut = name.lastIndexOf(QLatin1Char('_'));
    if (cut <= 0)
        return false;
    bool ok = false;
    *index = name.mid(cut + 1).toInt(&ok);
    *array = name.left(cut);
    return ok;
}

void setControlText(QWidget *w, const QString &text)
{
    // The first kind that matches wins; a widget of none of these kinds is left unchanged.
    if (auto *box = dynamic_cast<TextBox *>(w))
        box->setText(text);
    else if (auto *label = qobject_cast<QLabel *>(w))
        label->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(w))
        button->setText(text);
    else if (auto *combo = qobject_cast<QComboBox *>(w))
        combo->setCurrentText(text);
}
} // namespace

mycode::mycode(Services &services, QWidget *window) : services_(services), window_(window) {}

QWidget *mycode::element(const QString &array, int index) const
{
    // findChild searches all descendants of the window, not only its direct children.
    return window_->findChild<QWidget *>(elementName(array, index));
}

QList<QWidget *> mycode::elements(const QString &array) const
{
    QList<QWidget *> out;
    // Every call scans all of the window's widgets. Because names split at the last underscore,
    // asking for "C_ssc" does not match "C_ssc_gn_1", whose array is "C_ssc_gn".
    const QList<QWidget *> all = window_->findChildren<QWidget *>();
    for (QWidget *w : all) {
        QString name;
        int index = 0;
        if (splitElementName(w->objectName(), &name, &index) && name == array)
            out.append(w);
    }
    return out;
}

void mycode::text_Send_data(const QString &mydata, TextBox *t)
{
    if (!t)
        return;
    // The box gets the text as it comes back from the GBK round trip, not `mydata` itself.
    t->setText(gbk::roundTrip(mydata));
}

void mycode::text_goto_di(TextBox *t)
{
    if (!t)
        return;
    // A multi-line box is scrolled to its last line; a single-line box has its cursor moved to the
    // end.
    if (auto *memo = qobject_cast<QAbstractScrollArea *>(t->widget())) {
        memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->maximum());
    } else if (auto *line = qobject_cast<QLineEdit *>(t->widget())) {
        line->end(false);
    }
}

void mycode::text_set_val(const QString &name_button, const QString &index_button, const QString &mb_str)
{
    for (int i : indexesOf(index_button)) {
        if (QWidget *w = element(name_button, i))
            setControlText(w, mb_str);
    }
}

void mycode::check_set_val(const QString &ctl_name, int ctl_index_1, int ctl_index_2, int ctl_index_val)
{
    // The index range is inclusive at both ends; a `ctl_index_val` of 1 checks, any other value
    // unchecks.
    for (QWidget *w : elements(ctl_name)) {
        QString array;
        int index = 0;
        // The result is not tested, because `elements` returns only names that split.
        splitElementName(w->objectName(), &array, &index);
        if (index < ctl_index_1 || index > ctl_index_2)
            continue;
        if (auto *check = qobject_cast<QCheckBox *>(w))
            check->setChecked(ctl_index_val == 1);
    }
}

void mycode::button_set_color(const QString &ctl_name, int ctl_index_ks, int ctl_index_js, quint32 ctl_yanse)
{
    for (QWidget *w : elements(ctl_name)) {
        QString array;
        int index = 0;
        splitElementName(w->objectName(), &array, &index);
        // The range is inclusive: 3 to 5 colours elements 3, 4 and 5.
        if (index < ctl_index_ks || index > ctl_index_js)
            continue;
        if (auto *button = qobject_cast<VbButton *>(w))
            button->setBackColor(ctl_yanse);
    }
}

void mycode::button_set_color_diandong(VbButton *Button, int bz, quint32 color_1, quint32 color_2)
{
    if (!Button)
        return;
    // 1 and 2 pick a colour, and 3 toggles: a button showing `color_1` gets `color_2`, and any
    // other colour becomes `color_1`. Other values change nothing.
    switch (bz) {
    case 1: Button->setBackColor(color_1); break;
    case 2: Button->setBackColor(color_2); break;
    case 3: Button->setBackColor(Button->backColor() == color_1 ? color_2 : color_1); break;
    default: break;
    }
}

void mycode::button_set_color_duo_1(const QString &ctl_name, const QString &str_one, quint32 ys_one,
                                    const QString &str_all, quint32 ys_all)
{
    for (QWidget *w : elements(ctl_name)) {
        auto *button = qobject_cast<VbButton *>(w);
        if (!button)
            continue;
        QString array;
        int index = 0;
        splitElementName(w->objectName(), &array, &index);
        // Index 7 becomes "007" and is looked for as a substring of each list. `str_all` is
        // applied second, so a button named in both lists ends with `ys_all`.
        const QString three = QStringLiteral("%1").arg(index, 3, 10, QLatin1Char('0'));
        if (str_one.contains(three))
            button->setBackColor(ys_one);
        if (str_all.contains(three))
            button->setBackColor(ys_all);
    }
}

void mycode::button_dianji_string(const QString &name_button, const QString &index_button)
{
    // Clicks follow the list order, and each click runs that button's handlers before the next
    // one.
    for (int i : indexesOf(index_button)) {
        if (auto *button = qobject_cast<QAbstractButton *>(element(name_button, i)))
            button->click();
    }
}

void mycode::combobox_set_csh(QComboBox *ctl, int val_ks, int val_js)
{
    if (!ctl)
        return;
    // Both ends are inclusive: 1 to 3 appends "1", "2", "3". Nothing is cleared first, and a start
    // above the end adds nothing.
    for (int v = val_ks; v <= val_js; ++v)
        ctl->addItem(QString::number(v));
}

void mycode::combobox_set_val_string(const QString &name_button, const QString &index_button, const QString &mb_str)
{
    for (int i : indexesOf(index_button)) {
        if (auto *combo = qobject_cast<QComboBox *>(element(name_button, i)))
            combo->setCurrentText(mb_str);
    }
}

void mycode::list_add_news(QListWidget *list, const QString &str, int cd)
{
    if (!list)
        return;
    // Once the list holds `cd` or more rows, the oldest row is removed before the new one is
    // added, so a full list keeps its size.
    if (list->count() >= cd && list->count() > 0)
        delete list->takeItem(0);
    list->addItem(str.trimmed());
    list_goto_di(list);
}

void mycode::list_goto_di(QListWidget *list)
{
    // Only lists of more than two rows get their last row selected.
    if (list && list->count() > 2)
        list->setCurrentRow(list->count() - 1);
}

void mycode::pic_line(VbPicture *Pic, int x1, int Y1, int x2, int Y2, int line_dx, quint32 ys)
{
    if (!Pic)
        return;
    // Drawing goes onto the picture's canvas; update() schedules the repaint that shows it.
    QPainter p(&Pic->canvas());
    p.setPen(QPen(colors::toQColor(ys), line_dx));
    p.drawLine(x1, Y1, x2, Y2);
    Pic->update();
}

void mycode::pic_wrid(VbPicture *Pic, int x, int y, const QString &str, int dx, bool cx, quint32 ys)
{
    if (!Pic)
        return;
    QFont font = Pic->font();
    font.setPointSize(dx);
    font.setBold(cx);
    const QFontMetrics metrics(font);
    // The text is roughly centred on (x, y): with a width of 20, left is x + (1 - 20) / 1.85,
    // about x - 10.3. Top is derived the same way from the height, and the baseline is top plus
    // ascent.
    const double left = x + (1 - metrics.horizontalAdvance(str)) / 1.85;
    const double top = y + (1 - metrics.height()) / 1.8;
    QPainter p(&Pic->canvas());
    p.setFont(font);
    p.setPen(colors::toQColor(ys));
    p.drawText(QPointF(left, top + metrics.ascent()), str);
    Pic->update();
}

void mycode::pic_yuan(VbPicture *Pic, int x, int y, int r, quint32 ys_nei, quint32 ys_wai)
{
    if (!Pic)
        return;
    QPainter p(&Pic->canvas());
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(colors::toQColor(ys_wai));
    p.setBrush(colors::toQColor(ys_nei));
    // A circle centred on (x, y) with radius r, outlined in `ys_wai` and filled with `ys_nei`.
    p.drawEllipse(QPoint(x, y), r, r);
    Pic->update();
}

void mycode::pic_fangkuai(VbPicture *Pic, int x1, int Y1, int x2, int Y2, quint32 ys)
{
    if (!Pic)
        return;
    QPainter p(&Pic->canvas());
    // normalized() lets the two corners be given in any order.
    p.fillRect(QRect(QPoint(x1, Y1), QPoint(x2, Y2)).normalized(), colors::toQColor(ys));
    Pic->update();
}

Outcome mycode::set_ztb(const QString &text)
{
    // The loop runs once before each attempt, so a retry gives the program holding the clipboard
    // time to release it.
    services_.loop->yield();
    return services_.clipboard->setText(text);
}

void mycode::copyWithRetries(const QString &text)
{
    // Only a clipboard another program holds may come free; any other
    // failure would fail the same way again.
    int attempt = 1;
    Outcome copied = set_ztb(text);
    // At most 100 attempts in all; `attempt` ends as the number made, so a first-try success logs
    // 1.
    for (; !copied && copied.failure().kind == Failure::Kind::Busy && attempt < 100; ++attempt)
        copied = set_ztb(text);
    if (copied) {
        qCDebug(lcClipboard) << "copied" << text.size() << "characters at attempt" << attempt;
        services_.toast->showCopied();
        return;
    }
    // The size only: the text itself is the user's.
    qCWarning(lcClipboard).noquote() << "copy of" << text.size() << "characters failed after" << attempt
                                     << "attempts:" << copied.failure().reason;
    services_.messages->show(QStringLiteral("本次复制出现错误，请再次复制！"), QStringLiteral("错误提示"));
}

void mycode::data_cpp(const QString &mysj)
{
    QString text = mysj;
    // When the check's value is 1 but the signature box is not found, the copy still ends with
    // "\r\n".
    auto *check = window_->findChild<VbCheck *>(kCheckName);
    if (check && check->value() == 1) {
        text += QLatin1String("\r\n");
        if (auto *signature = dynamic_cast<TextBox *>(window_->findChild<QWidget *>(kSignatureName)))
            text += signature->text();
    }
    copyWithRetries(text);
}

void mycode::data_cp(const QString &mysj)
{
    // Same retries as `data_cpp`, but never with the signature.
    copyWithRetries(mysj);
}

void mycode::copy_bets(const QString &bets, bool holdsBets)
{
    // A placeholder or an empty list on the clipboard would replace what the
    // user had there with no bet at all.
    if (!holdsBets || is_blank(bets)) {
        tell_no_bets();
        return;
    }
    data_cpp(bets);
}

void mycode::tell_no_bets()
{
    services_.messages->show(kNoBetsNotice, QStringLiteral("提示"));
}

QString mycode::a_mydata_5x_dd_format(const QString &mystr, int hang)
{
    return lines_of_bets(mystr, hang);
}

QString mycode::get_ztb()
{
    return clipboard_text(*services_.clipboard, *services_.loop);
}

PasteRead mycode::read_ztb()
{
    return read_paste(*services_.clipboard, *services_.loop);
}

QString mycode::only_str(const QString &yuan_str, const QString &mubiao_str)
{
    return ::only_str(yuan_str, mubiao_str);
}

QString mycode::only_str_no(const QString &yuan_str, const QString &mubiao_str)
{
    return ::only_str_no(yuan_str, mubiao_str);
}

QString mycode::get_sjm(int cd)
{
    // A fresh Rng is made for each call.
    services_.loop->yield();
    Rng rng;
    return random_code(cd, rng);
}

QString mycode::a_get_val_zhongjian(const QString &mystr, const QString &q_str, const QString &h_str)
{
    return ::a_get_val_zhongjian(mystr, q_str, h_str);
}

void mycode::wrid_data(const QString &ls_url, const QString &sj)
{
    // The caller gets nothing back; `wrid_data_byte` below returns its Outcome as well as logging
    // it.
    services_.loop->yield();
    // The caller is told nothing; a maintainer finds the reason in the log.
    if (const Outcome written = write_text_file(ls_url, sj); !written)
        qCWarning(lcFiles).noquote() << "file not written:" << ls_url << "-" << written.reason();
}

QString mycode::read_data(const QString &ls_url)
{
    return read_text_file(ls_url);
}

Outcome mycode::wrid_data_byte(const QString &ls_url, const QByteArray &sj)
{
    Outcome written = write_bytes_at_start(ls_url, sj);
    if (!written)
        qCWarning(lcFiles).noquote() << "file not written:" << ls_url << "-" << written.reason();
    return written;
}

QByteArray mycode::read_data_byte(const QString &ls_url)
{
    return read_file_bytes(ls_url);
}

QString mycode::url_encode(const QString &text)
{
    return ::url_encode(text);
}

QString mycode::XMLHttpRequest(const QString &XmlHttpMode, const QString &XmlHttpURL, const QString &XmlHttpData,
                               int chaoshi_haomiao)
{
    // Without an HTTP service, every request call returns an empty string.
    if (!services_.http)
        return {};
    return http_text(*services_.http, XmlHttpMode, XmlHttpURL, XmlHttpData, chaoshi_haomiao);
}

QString mycode::XMLHttpRequest1(const QString &XmlHttpMode, const QString &XmlHttpURL, const QString &XmlHttpData,
                                int chaoshi_haomiao)
{
    if (!services_.http)
        return {};
    return http_text_charset(*services_.http, XmlHttpMode, XmlHttpURL, XmlHttpData, chaoshi_haomiao);
}

QString mycode::MSHttpRequest(const QString &XmlHttpMode, const QString &XmlHttpURL, const QString &XmlHttpData,
                              int chaoshi_haomiao, int fanhui)
{
    if (!services_.http)
        return {};
    HttpRequest request;
    request.method = XmlHttpMode;
    request.url = XmlHttpURL;
    // The body is sent as UTF-8 with the form content type, whatever `fanhui` is.
    request.body = XmlHttpData.toUtf8();
    request.contentType = kFormContentType;
    request.timeoutMs = chaoshi_haomiao;
    const HttpResult sent = services_.http->send(request);
    // A failed send returns an empty string, the same as an empty answer.
    if (!sent)
        return {};
    const HttpAnswer &result = sent.value();
    // `fanhui` 2 reads the body as UTF-8; 3 returns only the answer's Content-Type line, or empty
    // when there is none; any other value decodes the body as GBK.
    if (fanhui == 2)
        return QString::fromUtf8(result.body);
    if (fanhui == 3)
        return result.contentType.isEmpty()
                   ? QString()
                   : QStringLiteral("Content-Type: ") + QString::fromLatin1(result.contentType);
    return gbk::decode(result.body);
}

void mycode::op_url(const QString &url)
{
    // A tag left empty on a line of its own holds only its line breaks.
    if (url.trimmed().isEmpty())
        return;
    // An address that cannot be made openable and an open that fails both show the same message.
    const QString address = openable_url(url);
    if (address.isEmpty() || !services_.urls->open(address).ok())
        services_.messages->show(QStringLiteral("出现错误，未能打开下载页面"), QStringLiteral("提示"));
}

void mycode::yanshi(double ys_time)
{
    QElapsedTimer clock;
    clock.start();
    // Seconds become milliseconds: 0.5 gives 500. The caller is held until then, while the loop
    // runs every millisecond; zero or a negative time returns at once.
    const qint64 wait = qint64(ys_time * 1000);
    while (clock.elapsed() < wait) {
        QThread::msleep(1);
        services_.loop->yield();
    }
}
