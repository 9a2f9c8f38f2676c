/*
 * Builds and runs a lottery page. The constructor creates a dans panel, a big-base panel and one
 * column per ColumnLayout. Every button's action is registered in actions_ under its element
 * index, so the named procedures can reach controls by the indexes the layout uses. A column
 * generates bets by drawing half marks, yielding to the event loop, then publishing the play
 * type's bet text. ColumnState keeps the exact string written, so the textChanged handler can tell
 * the page's own writes from edits. The big base takes pasted bets, keeps those that fit one of
 * the page's play shapes and splits them into two halves.
 */
#include "panels/lottery_page.h"

#include "common/rng.h"
#include "common/text_rules.h"
#include "lottery/bet_text.h"
#include "lottery/dans.h"
#include "lottery/draw.h"
#include "lottery/export_name.h"
#include "lottery/line_big_base.h"
#include "online/help_text.h"
#include "panels/mycode.h"
#include "platform/services.h"

#include <QTime>

LotteryPage::LotteryPage(QWidget *parent, const PageLayout &layout, Services &services, mycode &code)
    : VbPicture(parent), services_(services), code_(code), layout_(layout)
{
    setObjectName(elementName(QStringLiteral("Pic_di"), layout_.pageIndex));
    setGeometry(twipRect(0, 458, 17775, 8775));
    buildDansPanel();
    buildBigBase();
    // Sized once before any column is built: the button and signal lambdas capture each Column by
    // reference, so columns_ must never reallocate afterwards.
    columns_.resize(layout_.columns.size());
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        columns_[c].layout = &layout_.columns[c];
        buildColumn(columns_[c]);
    }
}

// ---- The procedures the page is known by ----

void LotteryPage::gn_dispatch(int index)
{
    // An index with no registered button does nothing.
    if (const auto it = actions_.constFind(index); it != actions_.constEnd())
        (*it)();
}

void LotteryPage::startPlay(int type)
{
    if (Column *column = columnOfType(type)) {
        // Unlike the start button, this does not empty the column first. startCount has already
        // told the user why when it gives 0, so a refused count generates nothing.
        if (const int count = startCount(*column))
            generate(*column, count);
    }
}

void LotteryPage::make_bets(int count, int type)
{
    // The count is used as given, without the clamp and the minimum of 2 that startCount applies.
    if (Column *column = columnOfType(type))
        generate(*column, count);
}

void LotteryPage::win_check(int index)
{
    // A box that is no column's win box does nothing.
    if (Column *column = columnOfWinBox(index))
        checkWin(*column);
}

void LotteryPage::clear_texts_by_list(QStringView list)
{
    // The list takes the form indexList builds, such as "03.12". Only indexes 0 to 30 are tried,
    // and a listed index with no text box is skipped.
    for (int i = 0; i <= 30; ++i) {
        if (index_list_has(list, i)) {
            if (TextBox *box = canshu(i))
                box->setText(QString());
        }
    }
}

void LotteryPage::zero_counts_by_list(QStringView list)
{
    // Each listed label shows 0, and so does the count behind it; the
    // others are left as they are.
    const auto zero = [this, list](int label, int &count) {
        // A label outside 0 to 30 is never zeroed, even when it is listed.
        if (label >= 0 && label <= 30 && index_list_has(list, label)) {
            count = 0;
            zhushu(label)->setCaption(QStringLiteral("0"));
        }
    };
    for (Column &column : columns_) {
        zero(column.layout->firstLabel, column.state.firstCount);
        zero(column.layout->secondLabel, column.state.secondCount);
    }
    const BigBaseLayout &big = layout_.bigBase;
    zero(big.countLabel, bigBase_.count);
    zero(big.firstLabel, bigBase_.firstCount);
    zero(big.secondLabel, bigBase_.secondCount);
}

void LotteryPage::result_box_reset(int index)
{
    if (Column *column = columnOfResultBox(index)) {
        resetResult(*column);
    } else if (index == layout_.bigBase.box) {
        TextBox *box = canshu(index);
        box->setForeColor(colors::silver);
        box->setText(box->tag());
    }
}

int LotteryPage::comma_mode(int a, int b) const
{
    const BigBaseLayout &big = layout_.bigBase;
    // Pairs are matched in the given order; any pair that is not one control's separator and comma
    // buttons returns 0.
    if (a == big.firstSeparator && b == big.commaSeparator)
        return bigBase_.comma ? 1 : 0;
    for (const Column &column : columns_) {
        if (a == column.layout->firstSeparator && b == column.layout->commaSeparator)
            return column.state.comma ? 1 : 0;
    }
    return 0;
}

int LotteryPage::count_text_clamp(int box, int min, int max)
{
    TextBox *t = canshu(box);
    // The box is rewritten with the value count_from_text returns, so it shows the count that was
    // actually used.
    const int value = count_from_text(t->text(), min, max);
    t->setText(QString::number(value));
    return value;
}

void LotteryPage::export_result(int box, int, int, const QString &name)
{
    // A box that is no column's result box exports nothing.
    if (const Column *column = columnOfResultBox(box)) {
        // The placeholder, or a box left empty, is no list of bets: no file.
        const QString text = column->result->text();
        if (column->state.placeholder || is_blank(text)) {
            code_.tell_no_bets();
            return;
        }
        // The count passed on is the sum of the two half counts shown under the column.
        const ExportOutcome outcome = ::export_result(text, column->state.firstCount + column->state.secondCount, name,
                                                      *services_.desktop, QTime::currentTime());
        services_.messages->show(export_message(outcome), kExportTitle);
    }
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

QString LotteryPage::indexList(std::initializer_list<int> indexes)
{
    QString list;
    for (int i : indexes) {
        if (!list.isEmpty())
            list += QLatin1Char('.');
        // Each index is written as two digits and the indexes are joined by dots: {3, 12} gives
        // "03.12".
        list += QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    }
    return list;
}

void button_pair_color(VbButton *a, VbButton *b, quint32 colorA, quint32 colorB)
{
    a->setBackColor(colorA);
    b->setBackColor(colorB);
}

LotteryPage::Column *LotteryPage::columnWhere(const std::function<bool(const ColumnLayout &)> &matches)
{
    for (Column &column : columns_) {
        // The first match wins, and the result is null when no column matches; every caller checks
        // for null.
        if (matches(*column.layout))
            return &column;
    }
    return nullptr;
}

LotteryPage::Column *LotteryPage::columnOfType(int type)
{
    return columnWhere([type](const ColumnLayout &c) { return c.play->pageType == type; });
}

LotteryPage::Column *LotteryPage::columnOfResultBox(int box)
{
    return columnWhere([box](const ColumnLayout &c) { return c.resultBox == box; });
}

LotteryPage::Column *LotteryPage::columnOfWinBox(int box)
{
    return columnWhere([box](const ColumnLayout &c) { return c.winBox == box; });
}

// ---- Column actions ----

void LotteryPage::emptyColumn(Column &column, bool count)
{
    column.result->setText(QString());
    if (count)
        column.count->setText(QString());
    // Without winCheck, the win box keeps its "不支持" text.
    if (layout_.winCheck)
        column.win->setText(QString());
    column.state.firstCount = 0;
    column.state.secondCount = 0;
    showHalfSizes(column);
}

void LotteryPage::clearColumn(Column &column)
{
    emptyColumn(column, true);
    // After emptying, the placeholder is written back, so a cleared column shows its count range
    // again.
    resetResult(column);
}

void LotteryPage::startColumn(Column &column)
{
    // The typed count stays: the start reads it.
    emptyColumn(column, false);
    if (const int count = startCount(column))
        generate(column, count);
}

int LotteryPage::startCount(Column &column)
{
    // Clamped to 0 through the play's maxCount, and the count box shows the clamped value.
    const int count = count_text_clamp(column.layout->countBox, 0, column.layout->play->maxCount);
    if (count == 0) {
        services_.messages->show(QStringLiteral("请设置注数后再点【开始出号】"), QStringLiteral("提示"));
        return 0;
    }
    // One bet is refused as well: the minimum is 2, the lower end of the range the placeholder
    // shows.
    if (count == 1) {
        services_.messages->show(QStringLiteral("最低要求设置2注"), QStringLiteral("提示"));
        return 0;
    }
    return count;
}

void LotteryPage::generate(Column &column, int count)
{
    const PlayType &play = *column.layout->play;
    column.result->setForeColor(colors::content);

    Rng rng;
    // The half sizes are known before any text exists, so the counts under the column update
    // before the lists are built.
    HalfMarks marks = draw_halves(play.poolSize(), count, rng);
    column.state.firstCount = marks.firstCount;
    column.state.secondCount = marks.secondCount;
    showHalfSizes(column);
    // The window works once before the lists are built: the separator may
    // be switched meanwhile, and the list takes the choice made by then.
    services_.loop->yield();
    publishBets(column, play.bets(std::move(marks), column.state.comma));
}

void LotteryPage::publishBets(Column &column, PlayBets bets)
{
    // The state is filled only after the write. Any textChanged this write raises finds the old
    // written string, so it wipes the state, and the lines below then set it afresh.
    code_.text_Send_data(bets.all, column.result);
    ColumnState &state = column.state;
    // Read back from the box rather than taken from bets.all, so written shares the box's own
    // string; the textChanged handler compares by sharing.
    state.written = column.result->text();
    state.placeholder = false;
    state.grid = bets.grid;
    state.firstHalf = std::move(bets.firstHalf);
    state.secondHalf = std::move(bets.secondHalf);
    // The half buttons carry their lists as their tags, as they always have.
    column.copyFirst->setTag(state.firstHalf);
    column.copySecond->setTag(state.secondHalf);
}

void LotteryPage::checkWin(Column &column)
{
    const ColumnState &state = column.state;
    // A box showing its placeholder holds no bets: "2---98注" must not win.
    const QString results = state.placeholder ? QString() : column.result->text();
    // The grid is handed over only while the box still holds this page's generation and the grid
    // has a bet length. Otherwise the check works from the text alone.
    const BetGrid *grid = state.holdsGeneration() && state.grid.betLength > 0 ? &state.grid : nullptr;
    const PlayType &play = *column.layout->play;
    // A play type without a check shows an empty caption.
    column.winLabel->setCaption(play.winCheck ? play.winCheck(play, column.win->text(), results, grid) : QString());
}

void LotteryPage::exportColumn(const Column &column)
{
    export_result(column.layout->resultBox, column.layout->firstLabel, column.layout->secondLabel,
                  column.layout->play->exportName.toString());
}

void LotteryPage::showHalfSizes(const Column &column)
{
    column.firstCount->setCaption(QString::number(column.state.firstCount));
    column.secondCount->setCaption(QString::number(column.state.secondCount));
}

void LotteryPage::resetResult(Column &column)
{
    VbListBox *box = column.result;
    box->setForeColor(colors::silver);
    // The tag is the placeholder minus its final "\r\n", so after a reset the text differs from
    // the first placeholder by that break.
    box->setText(box->tag());
    // Set after setText, so the placeholder counts as the page's own text and later edits are
    // still told apart from it.
    column.state.written = box->text();
    column.state.placeholder = true;
    // A placeholder holds no bets, so no grid is kept for a win check.
    column.state.grid = {};
}

// ---- The big base ----

void LotteryPage::clearBigBase()
{
    emptyBigBase();
    // Goes through the public procedure, which for the big-base index writes the silver
    // placeholder back.
    result_box_reset(layout_.bigBase.box);
}

void LotteryPage::emptyBigBase()
{
    const BigBaseLayout &big = layout_.bigBase;
    bigBase_.count = bigBase_.firstCount = bigBase_.secondCount = 0;
    bigBase_.duplicates = bigBase_.malformed = 0;
    canshu(big.box)->setText(QString());
    canshu(big.firstBox)->setText(QString());
    canshu(big.secondBox)->setText(QString());
    showBigBaseCounts();
}

void LotteryPage::showBigBaseCounts()
{
    const BigBaseLayout &big = layout_.bigBase;
    zhushu(big.countLabel)->setCaption(QString::number(bigBase_.count));
    zhushu(big.firstLabel)->setCaption(QString::number(bigBase_.firstCount));
    zhushu(big.secondLabel)->setCaption(QString::number(bigBase_.secondCount));
}

void LotteryPage::reportCleaning(const BigBaseCleaning &cleaning, int kept)
{
    bigBase_.duplicates = cleaning.duplicates;
    bigBase_.malformed = cleaning.malformed;
    // The counts of duplicate and malformed lines are stored either way; a notice appears only
    // when something was dropped.
    if (cleaning.dropped())
        services_.messages->show(big_base_cleaning_notice(cleaning, kept), QStringLiteral("提示"));
}

void LotteryPage::line_big_base_split()
{
    const BigBaseLayout &big = layout_.bigBase;
    // A clipboard that gives no text leaves the big base as it was.
    const PasteRead read = code_.read_ztb();
    // Any read state other than Text shows the read's own notice and leaves the boxes untouched.
    if (read.state != PasteRead::State::Text) {
        services_.messages->show(read.notice, QStringLiteral("提示"));
        return;
    }
    // Emptied only once a text has been read, before splitting, so a failed split leaves the big
    // base empty.
    emptyBigBase();
    services_.loop->yield();

    const QString &pasted = read.text;
    TextBox *all = canshu(big.box);
    all->setForeColor(colors::content);
    // A line is kept when it is a bet of one of the page's play types.
    std::vector<BetShape> bets;
    // One shape per column, in column order; a line is kept when it fits any of them.
    for (const ColumnLayout &column : layout_.columns)
        bets.push_back(column.play->shape);
    const Result<LineBigBase> fits = ::line_big_base_split(pasted, bigBase_.comma, bets);
    if (!fits) {
        services_.messages->show(fits.failure().reason, QStringLiteral("提示"));
        return;
    }
    const LineBigBase &split = *fits;
    reportCleaning(split.cleaning, split.kept);
    // With fewer than two bets, the counts stay 0 and the boxes stay empty, after any cleaning
    // notice has been shown.
    if (split.allCount < 2)
        return;

    bigBase_.count = split.allCount;
    bigBase_.firstCount = split.firstCount;
    bigBase_.secondCount = split.secondCount;
    showBigBaseCounts();
    // The window gets a turn after the counts are shown and again after each of the three writes.
    services_.loop->yield();
    code_.text_Send_data(split.all, all);
    services_.loop->yield();
    code_.text_Send_data(split.firstHalf, canshu(big.firstBox));
    services_.loop->yield();
    code_.text_Send_data(split.secondHalf, canshu(big.secondBox));
    services_.loop->yield();
}

// ---- Building ----

template <class Button> Button *LotteryPage::addButton(int index, QWidget *parent, const QString &area,
                                                       const QString &caption, QRect r, quint32 color,
                                                       std::function<void()> action)
{
    // buttons_ and actions_ are keyed by the element index, so a second button with the same index
    // replaces the first in both.
    auto *button = new Button(caption, parent);
    button->setObjectName(elementName(layout_.buttons.toString(), index));
    button->setArea(area);
    button->setGeometry(twipRect(r.x(), r.y(), r.width(), r.height()));
    button->setBackColor(color);
    buttons_.insert(index, button);
    actions_.insert(index, action);
    // Clicks go through entry_ with the button and its action, whereas gn_dispatch calls the
    // action directly.
    connect(button, &QPushButton::clicked, this,
            [this, button, action = std::move(action)] { entry_(button, action); });
    return button;
}

std::pair<VbChoiceButton *, VbChoiceButton *> LotteryPage::addSeparatorPair(int first, int second, QWidget *parent,
                                                                            const QString &area, QRect firstRect,
                                                                            QRect secondRect, bool *comma)
{
    // A choice sets *comma and shows the pair from it. The buttons are in
    // no QButtonGroup: a group takes the unchecked one out of the Tab order.
    auto *pair = new VbChoiceGroup(parent);
    // Each button's action captures which side it stands for: the first button sets comma false,
    // the second sets it true, and the group then shows index 0 or 1.
    const auto choose = [pair, comma](bool commaChosen) {
        return [pair, comma, commaChosen] {
            *comma = commaChosen;
            pair->show(*comma ? 1 : 0);
        };
    };
    auto *a = addButton<VbChoiceButton>(first, parent, area, layout_.firstSeparatorCaption.toString(), firstRect,
                                        colors::green, choose(false));
    auto *b =
        addButton<VbChoiceButton>(second, parent, area, QStringLiteral("逗号"), secondRect, colors::grey, choose(true));
    pair->add(a);
    pair->add(b);
    // The starting look follows the current *comma value, so the pair matches the state it writes
    // to.
    a->showChosen(!*comma);
    b->showChosen(*comma);
    return {a, b};
}

VbListBox *LotteryPage::addMemoBox(int index, QWidget *parent, QRect r)
{
    auto *box = new VbListBox(parent);
    box->setObjectName(elementName(layout_.texts.toString(), index));
    box->setGeometry(twipRect(r.x(), r.y(), r.width(), r.height()));
    texts_.insert(index, box);
    return box;
}

VbPicture *LotteryPage::addPanel(QWidget *parent, QRect r, const QString &name)
{
    auto *panel = new VbPicture(parent);
    panel->setGeometry(twipRect(r.x(), r.y(), r.width(), r.height()));
    if (!name.isEmpty())
        panel->setObjectName(name);
    return panel;
}

VbLineBox *LotteryPage::addLineBox(int index, QWidget *parent, QRect r)
{
    auto *box = new VbLineBox(parent);
    box->setObjectName(elementName(layout_.texts.toString(), index));
    box->setGeometry(twipRect(r.x(), r.y(), r.width(), r.height()));
    texts_.insert(index, box);
    return box;
}

VbLabel *LotteryPage::addCount(int index, QWidget *parent, int left, int top)
{
    auto *label = new VbLabel(QStringLiteral("0"), parent);
    label->setObjectName(elementName(layout_.counts.toString(), index));
    label->move(twips(left), twips(top));
    // At least 600 twips wide, so that a count does not shift the controls placed to its right.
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
    // adjustSize fits the label to its caption, because no width is set.
    label->adjustSize();
    return label;
}

void LotteryPage::setPlaceholder(int box, const QString &placeholderWithBreak, quint32 color)
{
    TextBox *t = canshu(box);
    QString tag = placeholderWithBreak;
    // Only one final "\r\n" is dropped for the tag; the reset procedures write the tag back as the
    // placeholder.
    if (tag.endsWith(QLatin1String("\r\n")))
        tag.chop(2);
    t->setTag(tag);
    t->setForeColor(color);
    t->setText(placeholderWithBreak);
}

QString LotteryPage::resultPlaceholder(int maxCount)
{
    // Example: maxCount 98 gives three lines, the middle one "2---98注", with a line break after
    // each.
    return QStringLiteral("设置出号注数范围\r\n2---%1注\r\n").arg(maxCount);
}

void LotteryPage::buildColumn(Column &column)
{
    const ColumnLayout &ix = *column.layout;
    const PlayType &play = *ix.play;
    const QString title = play.columnTitle.toString();
    // Screen readers name each control after the column and its caption.
    const QString name = columnPlayName(title);
    // Each column panel stands at its layout's left edge, for example 4290 twips for the first
    // 11x5 column.
    VbPicture *panel = addPanel(this, QRect(ix.left, 30, 2655, 8685));
    addCaption(panel, title, 60, 60);

    column.result = addMemoBox(ix.resultBox, panel, QRect(30, 300, 2565, 6225));
    QPalette pal = column.result->palette();
    pal.setColor(QPalette::Base, colors::toQColor(colors::white));
    column.result->setPalette(pal);
    setPlaceholder(ix.resultBox, resultPlaceholder(play.maxCount), layout_.placeholderColor);
    column.state.written = column.result->text();
    column.state.placeholder = true;
    // Whatever else comes into the box (an edit, a paste, a clear) leaves
    // it holding no generation of the page's.
    connect(column.result, &VbListBox::textChanged, this, [&column] {
        // isSharedWith compares string data, not content, so only the exact string stored in
        // written counts as the page's own. The same text typed by hand still clears the state.
        if (!column.result->text().isSharedWith(column.state.written)) {
            column.state.written = QString();
            column.state.placeholder = false;
            column.state.grid = {};
        }
    });

    VbPicture *strip = addPanel(panel, QRect(30, 6540, 2565, 2085));
    addCaption(strip, QStringLiteral("设置注数"), 30, 90);
    column.count = addLineBox(ix.countBox, strip, QRect(810, 60, 1065, 270));
    // raisedClear lifts the clear button to the strip's top edge (y 0 instead of 30) and puts the
    // help button at x 1890 instead of 1920.
    addButton(ix.clearButton, strip, name, QStringLiteral("清空"), QRect(1890, ix.raisedClear ? 0 : 30, 585, 315),
              colors::grey, [this, &column] { clearColumn(column); });

    column.winLabel = addWinLabel(ix.winLabel, strip, 60, 390);
    column.win = addLineBox(ix.winBox, strip, QRect(810, 360, 1065, 255));
    // A negative help index gives the column no help button.
    if (ix.helpButton >= 0) {
        addButton(ix.helpButton, strip, name, QStringLiteral("说明"),
                  QRect(ix.raisedClear ? 1890 : 1920, 330, 585, 315), colors::grey,
                  [this, entry = play.helpEntry] { show_help(entry.toString()); });
    }

    addCaption(strip, QStringLiteral("输出格式"), 60, 720);
    // The pair writes straight into column.state.comma, which generate and comma_mode read.
    std::tie(column.space, column.comma) =
        addSeparatorPair(ix.firstSeparator, ix.commaSeparator, strip, name, QRect(810, 660, 585, 315),
                         QRect(1410, 660, 585, 315), &column.state.comma);

    VbButton *start = addButton(ix.startButton, strip, name, QStringLiteral("开始出号"), QRect(60, 1020, 915, 315),
                                colors::green, [this, &column] { startColumn(column); });
    addButton(ix.copyAllButton, strip, name, QStringLiteral("全部复制"), QRect(990, 1020, 915, 315), colors::lightBlue,
              [this, &column] { code_.copy_bets(column.result->text(), !column.state.placeholder); });
    addButton(ix.exportButton, strip, name, QStringLiteral("导出"), QRect(1920, 1020, 585, 315), colors::lightYellow,
              [this, &column] { exportColumn(column); });

    column.copyFirst =
        addButton(ix.copyFirstButton, strip, name, QStringLiteral("复制前一半.注数="), QRect(60, 1380, 1695, 315),
                  colors::grey, [this, &column] { code_.copy_bets(column.state.firstHalf); });
    column.firstCount = addCount(ix.firstLabel, strip, 1860, 1410);
    column.copySecond =
        addButton(ix.copySecondButton, strip, name, QStringLiteral("复制后一半.注数="), QRect(60, 1710, 1695, 315),
                  colors::grey, [this, &column] { code_.copy_bets(column.state.secondHalf); });
    column.secondCount = addCount(ix.secondLabel, strip, 1860, 1770);

    if (layout_.winCheck) {
        // With winCheck, every change to the win box runs the check again.
        connect(column.win, &QLineEdit::textChanged, this, [this, &column] { checkWin(column); });
    } else {
        // No handler is connected in this case, so the "不支持" text stays and no check runs.
        column.win->setText(QStringLiteral("不支持"));
    }

    // Enter in the count box starts the column as "开始出号" would, and not
    // while that button is off because the column is still at work.
    connect(column.count, &QLineEdit::returnPressed, this, [start] {
        if (start->isEnabled())
            start->click();
    });
    nameBox(ix.resultBox, name + QStringLiteral(" 出号结果"));
    nameBox(ix.countBox, name + QStringLiteral(" 设置注数"));
    nameBox(ix.winBox, name + QStringLiteral(" 中奖查询"));
}

QString LotteryPage::columnPlayName(const QString &title)
{
    // Example: "五星随机号码" gives "五星"; a title with neither suffix is used whole.
    for (const QString &suffix : {QStringLiteral("随机号码"), QStringLiteral("随机出号")}) {
        if (title.endsWith(suffix))
            return title.chopped(suffix.size());
    }
    return title;
}

void LotteryPage::nameBox(int box, const QString &name)
{
    // A box that is not a widget, or no box at all, gets no accessible name.
    if (auto *widget = dynamic_cast<QWidget *>(canshu(box)))
        widget->setAccessibleName(name);
}

void LotteryPage::buildDansPanel()
{
    const DansLayout &dans = layout_.dans;
    VbPicture *panel =
        addPanel(this, QRect(30, 1230, 4245, dans.height), elementName(QStringLiteral("Pic_k"), dans.panelIndex));
    // Rows stack down from 30 twips by rowPitch; with 360, the tops are 30, 390, 750 and 1110.
    int top = 30;
    for (const DansRow &row : dans.rows) {
        const QString caption = row.caption.toString();
        addCaption(panel, caption, 60, top + 45);
        VbLineBox *box = addLineBox(row.box, panel, QRect(1200, top, 1605, 300));
        nameBox(row.box, caption);
        addButton(row.pickButton, panel, caption, QStringLiteral("出胆"), QRect(2850, top, 675, 300), colors::grey,
                  [this, &row, &dans] { pickDans(row.box, dans.pool.toString(), row.k, dans.noSpaces); });
        addButton(row.copyButton, panel, caption, QStringLiteral("复制"), QRect(3540, top, 675, 300), colors::grey,
                  [this, box] { code_.copy_bets(box->text()); });
        top += dans.rowPitch;
    }
}

void LotteryPage::buildBigBase()
{
    const BigBaseLayout &ix = layout_.bigBase;
    const QRect r = ix.panel;
    VbPicture *panel = addPanel(this, r);
    const int h = r.height();
    const QString area = QStringLiteral("大底");
    addCaption(panel, QStringLiteral("把大底号码平均分为2份"), 60, 60);
    addButton(ix.clearButton, panel, area, QStringLiteral("清空"), QRect(3420, 30, 675, 300), colors::grey,
              [this] { clearBigBase(); });
    addCaption(panel, QStringLiteral("注意：在软件顶部选择对应的玩法再【粘贴】大底"), 60, 420);
    // Measured against the 2475-twip design height. At 2475 the box starts at 810 and is 1275
    // high; a shorter panel moves it up by the difference.
    const int boxTop = 810 - (2475 - h);
    addMemoBox(ix.box, panel, QRect(30, boxTop, 4005, h - boxTop - 390));
    setPlaceholder(ix.box, ix.placeholder.toString() + QStringLiteral("\r\n"), colors::silver);
    nameBox(ix.box, area);
    // The paste row sits 375 twips above the panel's bottom edge, which is 2100 for a 2475-twip
    // panel.
    const int rowTop = h - 375;
    addButton(ix.pasteButton, panel, area, QStringLiteral("粘贴大底"), QRect(30, rowTop, 1005, 315), colors::grey,
              [this] { splitBigBase(); });
    addCaption(panel, QStringLiteral("注数:"), 1110, rowTop + 60);
    // Clear of the "注数:" caption before it, which is wider than 390 twips.
    addCount(ix.countLabel, panel, 1590, rowTop + 60);
    addCaption(panel, QStringLiteral("输出格式:"), 2205, rowTop + 60);
    addSeparatorPair(ix.firstSeparator, ix.commaSeparator, panel, area, QRect(3030, rowTop + 30, 585, 300),
                     QRect(3630, rowTop + 30, 585, 300), &bigBase_.comma);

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
        // The half panels are children of the page, not of the big-base panel, and stand at y 6090
        // below it.
        VbPicture *hp = addPanel(this, QRect(half.left, 6090, 2115, 2625));
        VbListBox *box = addMemoBox(half.box, hp, QRect(30, 30, 2025, 1875));
        const QString halfName = QString::fromUtf8(half.accessibleName);
        nameBox(half.box, halfName);
        // Caption and count sit in the gap between the box and "复制", clear
        // of both.
        addCaption(hp, QString::fromUtf8(half.caption), 30, 1920);
        addCount(half.label, hp, 1110, 1920);
        addButton(half.copy, hp, halfName, QStringLiteral("复制"), QRect(30, 2190, 1005, 315), colors::grey,
                  [this, box] { code_.copy_bets(box->text()); });
    }
}
