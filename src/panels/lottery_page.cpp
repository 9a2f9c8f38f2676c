#include "panels/lottery_page.h"

#include "common/rng.h"
#include "lottery/bet_text.h"
#include "lottery/dans.h"
#include "lottery/export_name.h"
#include "lottery/line_big_base.h"
#include "online/help_text.h"
#include "panels/mycode.h"
#include "platform/log_categories.h"
#include "platform/services.h"

#include <QTime>

#include <QStringList>

LotteryPage::LotteryPage(QWidget *parent, const PageLayout &layout, Services &services, mycode &code)
    : VbPicture(parent), services_(services), code_(code), layout_(layout)
{
    setObjectName(elementName(QStringLiteral("Pic_di"), layout_.pageIndex));
    setGeometry(twipRect(0, 458, 17775, 8775));
    buildDansPanel();
    buildBigBase();
    for (const ColumnLayout &column : layout_.columns)
        buildColumn(column);
}

void LotteryPage::gn_dispatch(int index)
{
    if (dansAction(index) || bigBaseAction(index))
        return;
    if (const ColumnLayout *column = layout_.columnOfButton(index))
        columnAction(index, *column);
}

bool LotteryPage::dansAction(int index)
{
    for (const DansRow &row : layout_.dans.rows) {
        if (index == row.pickButton) {
            pickDans(row.box, layout_.dans.pool.toString(), row.k, layout_.dans.noSpaces);
            return true;
        }
        if (index == row.copyButton) {
            code_.data_cpp(canshu(row.box)->text());
            return true;
        }
    }
    return false;
}

bool LotteryPage::bigBaseAction(int index)
{
    const BigBaseLayout &big = layout_.bigBase;
    if (index == big.clearButton) {
        result_box_reset(big.box);
        clear_texts_by_list(indexList({big.firstBox, big.secondBox}));
        zero_counts_by_list(indexList({big.countLabel, big.firstLabel, big.secondLabel}));
    } else if (index == big.pasteButton) {
        splitBigBase();
    } else if (index == big.firstSeparator) {
        toggleSeparator(index, big.commaSeparator);
    } else if (index == big.commaSeparator) {
        toggleSeparator(index, big.firstSeparator);
    } else if (index == big.copyFirst) {
        code_.data_cpp(canshu(big.firstBox)->text());
    } else if (index == big.copySecond) {
        code_.data_cpp(canshu(big.secondBox)->text());
    } else {
        return false;
    }
    return true;
}

void LotteryPage::startPlay(int type)
{
    const ColumnLayout *column = layout_.columnOfType(type);
    if (!column)
        return;
    if (const int count = startCount(column->countBox, column->maxCount))
        make_bets(count, type);
}

void LotteryPage::make_bets(int count, int type)
{
    const ColumnLayout *column = layout_.columnOfType(type);
    if (!column)
        return;
    canshu(column->resultBox)->setForeColor(colors::content);

    Rng rng;
    HalfMarks marks = draw_halves(betPoolSize(type), count, rng);
    showHalfSizes(column->firstLabel, column->secondLabel, marks.firstCount, marks.secondCount);

    // The separator may have been switched while the window was working.
    const bool comma = comma_mode(column->firstSeparator, column->commaSeparator) == 1;
    publishBets(column->resultBox, column->copyFirstButton, column->copySecondButton,
                writeBets(type, std::move(marks), comma));
}

void LotteryPage::win_check(int index)
{
    if (!layout_.winCheck)
        return;
    const ColumnLayout *column = layout_.columnOfWinBox(index);
    if (!column)
        return;
    const QString typed = canshu(index)->text();
    // A box showing its placeholder holds no bets: "2---98注" must not win.
    const QString results = showsPlaceholder(column->resultBox) ? QString() : canshu(column->resultBox)->text();
    dj(column->winLabel)
        ->setCaption(winCaption(column->type, typed, results, generatedGrid(column->resultBox, results)));
}

QString LotteryPage::winCaption(int, QStringView, QStringView, const BetGrid *) const
{
    return {};
}

void LotteryPage::clear_texts_by_list(QStringView list)
{
    for (int i = 0; i <= 30; ++i) {
        if (index_list_has(list, i)) {
            if (TextBox *box = canshu(i))
                box->setText(QString());
        }
    }
}

void LotteryPage::zero_counts_by_list(QStringView list)
{
    for (int i = 0; i <= 30; ++i) {
        if (index_list_has(list, i)) {
            if (VbLabel *label = zhushu(i))
                label->setCaption(QStringLiteral("0"));
        }
    }
}

void LotteryPage::result_box_reset(int index)
{
    TextBox *box = canshu(index);
    if (!box)
        return;
    box->setForeColor(colors::silver);
    box->setText(box->tag());
}

int LotteryPage::comma_mode(int a, int b) const
{
    if (gn(a)->backColor() != colors::grey)
        return 0;
    return gn(b)->backColor() != colors::grey ? 1 : 0;
}

int LotteryPage::count_text_clamp(int box, int min, int max)
{
    TextBox *t = canshu(box);
    const int value = count_from_text(t->text(), min, max);
    t->setText(QString::number(value));
    return value;
}

int LotteryPage::startCount(int countBox, int maxCount)
{
    const int count = count_text_clamp(countBox, 0, maxCount);
    if (count == 0) {
        services_.messages->show(QStringLiteral("请设置注数后再点【开始出号】"), QStringLiteral("提示"));
        return 0;
    }
    if (count == 1) {
        services_.messages->show(QStringLiteral("最低要求设置2注"), QStringLiteral("提示"));
        return 0;
    }
    return count;
}

QString LotteryPage::indexList(std::initializer_list<int> indexes)
{
    QString list;
    for (int i : indexes) {
        if (!list.isEmpty())
            list += QLatin1Char('.');
        list += QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    }
    return list;
}

bool LotteryPage::showsPlaceholder(int box) const
{
    const TextBox *t = canshu(box);
    if (!t)
        return false;
    const quint32 color = t->foreColor();
    if (color != colors::silver && color != colors::placeholderGrey)
        return false;
    const QString shown = t->text();
    const QString tag = t->tag();
    if (shown.size() == tag.size())
        return shown == tag;
    return shown.size() == tag.size() + 2 && shown.startsWith(tag) && shown.endsWith(QLatin1String("\r\n"));
}

void button_pair_color(VbButton *a, VbButton *b, quint32 colorA, quint32 colorB)
{
    a->setBackColor(colorA);
    b->setBackColor(colorB);
}

void LotteryPage::toggleSeparator(int clicked, int partner)
{
    button_pair_color(gn(clicked), gn(partner), colors::green, colors::grey);
}

QString LotteryPage::buttonTag(int index) const
{
    VbButton *b = gn(index);
    return b ? b->tag() : QString();
}

VbPicture *LotteryPage::addPanel(QWidget *parent, QRect r, const QString &name)
{
    auto *panel = new VbPicture(parent);
    panel->setGeometry(twipRect(r.x(), r.y(), r.width(), r.height()));
    if (!name.isEmpty())
        panel->setObjectName(name);
    return panel;
}

VbButton *LotteryPage::addButton(int index, QWidget *parent, const QString &caption, QRect r, quint32 color)
{
    auto *button = new VbButton(caption, parent);
    button->setObjectName(elementName(layout_.buttons.toString(), index));
    button->setGeometry(twipRect(r.x(), r.y(), r.width(), r.height()));
    button->setBackColor(color);
    buttons_.insert(index, button);
    connect(button, &QPushButton::clicked, this, [this, index] { Q_EMIT buttonClicked(index); });
    return button;
}

VbLineBox *LotteryPage::addLineBox(int index, QWidget *parent, QRect r)
{
    auto *box = new VbLineBox(parent);
    box->setObjectName(elementName(layout_.texts.toString(), index));
    box->setGeometry(twipRect(r.x(), r.y(), r.width(), r.height()));
    texts_.insert(index, box);
    connect(box, &QLineEdit::textChanged, this, [this, index] { Q_EMIT textChanged(index); });
    return box;
}

VbListBox *LotteryPage::addMemoBox(int index, QWidget *parent, QRect r)
{
    auto *box = new VbListBox(parent);
    box->setObjectName(elementName(layout_.texts.toString(), index));
    box->setGeometry(twipRect(r.x(), r.y(), r.width(), r.height()));
    texts_.insert(index, box);
    connect(box, &VbListBox::textChanged, this, [this, box, index] {
        const auto it = generated_.constFind(index);
        if (it != generated_.constEnd() && !box->text().isSharedWith(it->text))
            generated_.erase(it);
        Q_EMIT textChanged(index);
    });
    return box;
}

VbLabel *LotteryPage::addCount(int index, QWidget *parent, int left, int top)
{
    auto *label = new VbLabel(QStringLiteral("0"), parent);
    label->setObjectName(elementName(layout_.counts.toString(), index));
    label->move(twips(left), twips(top));
    label->setMinimumWidth(twips(600));
    // Half-width digits, six pixels each as the layout was drawn for: a
    // six-digit big-base count fits before the caption that follows it.
    label->setFont(memoFont());
    counts_.insert(index, label);
    return label;
}

VbLabel *LotteryPage::addWinLabel(int index, QWidget *parent, int left, int top)
{
    auto *label = new VbLabel(QStringLiteral("中奖查询"), parent);
    label->setObjectName(elementName(layout_.winLabels.toString(), index));
    label->move(twips(left), twips(top));
    label->setMinimumWidth(twips(750));
    winLabels_.insert(index, label);
    return label;
}

QLabel *LotteryPage::addCaption(QWidget *parent, const QString &caption, int left, int top)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QStringLiteral("Label1"));
    label->move(twips(left), twips(top));
    label->adjustSize();
    return label;
}

void LotteryPage::setPlaceholder(int box, const QString &placeholderWithBreak, quint32 color)
{
    TextBox *t = canshu(box);
    QString tag = placeholderWithBreak;
    if (tag.endsWith(QLatin1String("\r\n")))
        tag.chop(2);
    t->setTag(tag);
    t->setForeColor(color);
    t->setText(placeholderWithBreak);
}

QString LotteryPage::resultPlaceholder(int maxCount)
{
    return QStringLiteral("设置出号注数范围\r\n2---%1注\r\n").arg(maxCount);
}

void LotteryPage::buildColumn(const ColumnLayout &ix)
{
    const QString title = ix.title.toString();
    VbPicture *column = addPanel(this, QRect(ix.left, 30, 2655, 8685));
    addCaption(column, title, 60, 60);

    VbListBox *result = addMemoBox(ix.resultBox, column, QRect(30, 300, 2565, 6225));
    QPalette pal = result->palette();
    pal.setColor(QPalette::Base, colors::toQColor(colors::white));
    result->setPalette(pal);
    setPlaceholder(ix.resultBox, resultPlaceholder(ix.maxCount), layout_.placeholderColor);

    VbPicture *strip = addPanel(column, QRect(30, 6540, 2565, 2085));
    addCaption(strip, QStringLiteral("设置注数"), 30, 90);
    VbLineBox *count = addLineBox(ix.countBox, strip, QRect(810, 60, 1065, 270));
    addButton(ix.clearButton, strip, QStringLiteral("清空"), QRect(1890, ix.raisedClear ? 0 : 30, 585, 315));

    addWinLabel(ix.winLabel, strip, 60, 390);
    addLineBox(ix.winBox, strip, QRect(810, 360, 1065, 255));
    if (ix.helpButton >= 0)
        addButton(ix.helpButton, strip, QStringLiteral("说明"), QRect(ix.raisedClear ? 1890 : 1920, 330, 585, 315));

    addCaption(strip, QStringLiteral("输出格式"), 60, 720);
    addButton(ix.firstSeparator, strip, layout_.firstSeparatorCaption.toString(), QRect(810, 660, 585, 315),
              colors::green);
    addButton(ix.commaSeparator, strip, QStringLiteral("逗号"), QRect(1410, 660, 585, 315));

    addButton(ix.startButton, strip, QStringLiteral("开始出号"), QRect(60, 1020, 915, 315), colors::green);
    addButton(ix.copyAllButton, strip, QStringLiteral("全部复制"), QRect(990, 1020, 915, 315), colors::lightBlue);
    addButton(ix.exportButton, strip, QStringLiteral("导出"), QRect(1920, 1020, 585, 315), colors::lightYellow);

    addButton(ix.copyFirstButton, strip, QStringLiteral("复制前一半.注数="), QRect(60, 1380, 1695, 315));
    addCount(ix.firstLabel, strip, 1860, 1410);
    addButton(ix.copySecondButton, strip, QStringLiteral("复制后一半.注数="), QRect(60, 1710, 1695, 315));
    addCount(ix.secondLabel, strip, 1860, 1770);

    if (!layout_.winCheck)
        canshu(ix.winBox)->setText(QStringLiteral("不支持"));

    // Enter in the count box starts the column as "开始出号" would, and not
    // while that button is off because the column is still at work.
    connect(count, &QLineEdit::returnPressed, this, [this, start = ix.startButton] {
        if (gn(start)->isEnabled())
            Q_EMIT buttonClicked(start);
    });
    // Screen readers name each box after the column and its caption.
    const QString play = columnPlayName(title);
    nameBox(ix.resultBox, play + QStringLiteral(" 出号结果"));
    nameBox(ix.countBox, play + QStringLiteral(" 设置注数"));
    nameBox(ix.winBox, play + QStringLiteral(" 中奖查询"));
}

QString LotteryPage::columnPlayName(const QString &title)
{
    for (const QString &suffix : {QStringLiteral("随机号码"), QStringLiteral("随机出号")}) {
        if (title.endsWith(suffix))
            return title.chopped(suffix.size());
    }
    return title;
}

void LotteryPage::nameBox(int box, const QString &name)
{
    if (auto *widget = dynamic_cast<QWidget *>(canshu(box)))
        widget->setAccessibleName(name);
}

void LotteryPage::buildDansPanel()
{
    const DansLayout &dans = layout_.dans;
    VbPicture *panel =
        addPanel(this, QRect(30, 1230, 4245, dans.height), elementName(QStringLiteral("Pic_k"), dans.panelIndex));
    int top = 30;
    for (const DansRow &row : dans.rows) {
        const QString caption = row.caption.toString();
        addCaption(panel, caption, 60, top + 45);
        addLineBox(row.box, panel, QRect(1200, top, 1605, 300));
        nameBox(row.box, caption);
        addButton(row.pickButton, panel, QStringLiteral("出胆"), QRect(2850, top, 675, 300));
        addButton(row.copyButton, panel, QStringLiteral("复制"), QRect(3540, top, 675, 300));
        top += dans.rowPitch;
    }
}

void LotteryPage::buildBigBase()
{
    const BigBaseLayout &ix = layout_.bigBase;
    const QRect r = ix.panel;
    VbPicture *panel = addPanel(this, r);
    const int h = r.height();
    addCaption(panel, QStringLiteral("把大底号码平均分为2份"), 60, 60);
    addButton(ix.clearButton, panel, QStringLiteral("清空"), QRect(3420, 30, 675, 300));
    addCaption(panel, QStringLiteral("注意：在软件顶部选择对应的玩法再【粘贴】大底"), 60, 420);
    const int boxTop = 810 - (2475 - h);
    addMemoBox(ix.box, panel, QRect(30, boxTop, 4005, h - boxTop - 390));
    setPlaceholder(ix.box, ix.placeholder.toString() + QStringLiteral("\r\n"), colors::silver);
    nameBox(ix.box, QStringLiteral("大底"));
    const int rowTop = h - 375;
    addButton(ix.pasteButton, panel, QStringLiteral("粘贴大底"), QRect(30, rowTop, 1005, 315));
    addCaption(panel, QStringLiteral("注数:"), 1110, rowTop + 60);
    // Clear of the "注数:" caption before it, which is wider than 390 twips.
    addCount(ix.countLabel, panel, 1590, rowTop + 60);
    addCaption(panel, QStringLiteral("输出格式:"), 2205, rowTop + 60);
    addButton(ix.firstSeparator, panel, layout_.firstSeparatorCaption.toString(), QRect(3030, rowTop + 30, 585, 300),
              colors::green);
    addButton(ix.commaSeparator, panel, QStringLiteral("逗号"), QRect(3630, rowTop + 30, 585, 300));

    const struct {
        int left;
        int box;
        const char *caption;
        int label;
        int copy;
        const char *accessibleName;
    } halves[] = {{30, ix.firstBox, "前一半注数:", ix.firstLabel, ix.copyFirst, "大底 前一半"},
                  {2160, ix.secondBox, "后一半注数:", ix.secondLabel, ix.copySecond, "大底 后一半"}};
    for (const auto &half : halves) {
        VbPicture *hp = addPanel(this, QRect(half.left, 6090, 2115, 2625));
        addMemoBox(half.box, hp, QRect(30, 30, 2025, 1875));
        nameBox(half.box, QString::fromUtf8(half.accessibleName));
        // Caption and count sit in the gap between the box and "复制", clear
        // of both.
        addCaption(hp, QString::fromUtf8(half.caption), 30, 1920);
        addCount(half.label, hp, 1110, 1920);
        addButton(half.copy, hp, QStringLiteral("复制"), QRect(30, 2190, 1005, 315));
    }
}

void LotteryPage::columnAction(int index, const ColumnLayout &ix)
{
    const bool win = layout_.winCheck;
    const QString labels = indexList({ix.firstLabel, ix.secondLabel});
    if (index == ix.clearButton) {
        clear_texts_by_list(win ? indexList({ix.resultBox, ix.countBox, ix.winBox})
                                : indexList({ix.resultBox, ix.countBox}));
        zero_counts_by_list(labels);
        result_box_reset(ix.resultBox);
    } else if (index == ix.helpButton) {
        show_help(ix.helpEntry.toString());
    } else if (index == ix.firstSeparator) {
        toggleSeparator(index, ix.commaSeparator);
    } else if (index == ix.commaSeparator) {
        toggleSeparator(index, ix.firstSeparator);
    } else if (index == ix.startButton) {
        // The typed count stays: the start reads it.
        clear_texts_by_list(win ? indexList({ix.resultBox, ix.winBox}) : indexList({ix.resultBox}));
        zero_counts_by_list(labels);
        startPlay(ix.type);
    } else if (index == ix.copyAllButton) {
        code_.data_cpp(canshu(ix.resultBox)->text());
    } else if (index == ix.exportButton) {
        exportColumn(ix);
    } else if (index == ix.copyFirstButton || index == ix.copySecondButton) {
        code_.data_cpp(buttonTag(index));
    }
}

void LotteryPage::showHalfSizes(int firstLabel, int secondLabel, int firstCount, int secondCount)
{
    zhushu(firstLabel)->setCaption(QString::number(firstCount));
    zhushu(secondLabel)->setCaption(QString::number(secondCount));
    services_.loop->yield();
}

void LotteryPage::publishBets(int resultBox, int firstButton, int secondButton, const PageBets &bets)
{
    TextBox *box = canshu(resultBox);
    code_.text_Send_data(bets.all, box);
    if (bets.grid.betLength > 0)
        generated_.insert(resultBox, {box->text(), bets.grid});
    gn(firstButton)->setTag(bets.firstHalf);
    gn(secondButton)->setTag(bets.secondHalf);
}

const BetGrid *LotteryPage::generatedGrid(int box, const QString &shown) const
{
    const auto it = generated_.constFind(box);
    return it != generated_.constEnd() && shown.isSharedWith(it->text) ? &it->grid : nullptr;
}

void LotteryPage::export_result(int box, int firstLabel, int secondLabel, const QString &name)
{
    const ExportOutcome outcome =
        ::export_result(canshu(box)->text(), zhushu(firstLabel)->caption(), zhushu(secondLabel)->caption(), name,
                        *services_.desktop, QTime::currentTime());
    services_.messages->show(export_message(outcome), kExportTitle);
}

void LotteryPage::pickDans(int box, const QString &pool, int k, bool noSpaces)
{
    services_.loop->yield();
    Rng rng;
    canshu(box)->setText(pick_dans(pool, k, noSpaces, rng));
}

void LotteryPage::show_help(const QString &name)
{
    services_.messages->show(help_message(services_.helpText, name), QString::fromUtf16(kHelpTitle));
}

void LotteryPage::line_big_base_split()
{
    const BigBaseLayout &ix = layout_.bigBase;
    TextBox *all = canshu(ix.box);
    TextBox *first = canshu(ix.firstBox);
    TextBox *second = canshu(ix.secondBox);
    all->setText(QString());
    zhushu(ix.countLabel)->setCaption(QStringLiteral("0"));
    first->setText(QString());
    zhushu(ix.firstLabel)->setCaption(QStringLiteral("0"));
    second->setText(QString());
    zhushu(ix.secondLabel)->setCaption(QStringLiteral("0"));
    services_.loop->yield();

    const QString pasted = code_.get_ztb();
    all->setForeColor(colors::content);
    const bool comma = gn(ix.commaSeparator)->backColor() != colors::grey;
    const Result<LineBigBase> fits = ::line_big_base_split(pasted, comma);
    if (!fits) {
        services_.messages->show(fits.failure().reason, QStringLiteral("提示"));
        return;
    }
    const LineBigBase &split = *fits;
    if (split.allCount < 2)
        return;

    zhushu(ix.countLabel)->setCaption(QString::number(split.allCount));
    zhushu(ix.firstLabel)->setCaption(QString::number(split.firstCount));
    zhushu(ix.secondLabel)->setCaption(QString::number(split.secondCount));
    services_.loop->yield();
    code_.text_Send_data(split.all, all);
    services_.loop->yield();
    code_.text_Send_data(split.firstHalf, first);
    services_.loop->yield();
    code_.text_Send_data(split.secondHalf, second);
    services_.loop->yield();
}
