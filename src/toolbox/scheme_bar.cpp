/*
 * Keeps named filter schemes for one tab: a list of saved names, a name box, five action buttons
 * and a note line. Storage goes through a SchemeBook, which exists only after attach, so every
 * action either returns quietly or reports until then. The tab's state comes in through current_
 * and goes back out through apply_; both are supplied by the owner. chosen_ records which scheme
 * the bar stands on, and each action that changes the book or that choice ends with showNames so
 * the list shows it again. Export writes a loaded scheme to the desktop; import reads a picked
 * file, saves it and then chooses it.
 */
#include "toolbox/scheme_bar.h"

#include "common/file_rules.h"
#include "lottery/export_name.h"
#include "platform/services.h"
#include "toolbox/scheme_book.h"
#include "toolbox/tool_context.h"
#include "tools/list_file.h"
#include "widgets/busy_cursor.h"
#include "widgets/controls.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// The title of every message box that tell opens.
const QString kTitle = QStringLiteral("提示");

// A file name part from a scheme name: characters file systems refuse become "_".
QString fileSafe(QString name)
{
    // The name is taken by value, so the caller's string is untouched. Each character from the
    // listed set, or any control character below space, becomes an underscore: "a/b:c" gives
    // "a_b_c".
    for (QChar &c : name) {
        if (QStringView(u"\\/:*?\"<>|").contains(c) || c < u' ')
            c = u'_';
    }
    return name;
}

} // namespace

SchemeBar::SchemeBar(ToolContext &context, std::function<FilterScheme()> current,
                     std::function<void(const FilterScheme &)> apply, QWidget *parent)
    : QWidget(parent), context_(context), current_(std::move(current)), apply_(std::move(apply))
{
    // The layout has zero margins so the bar lines up with the rest of the tab.
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(QStringLiteral("方案"), this));
    names_ = new QComboBox(this);
    names_->setObjectName(QStringLiteral("filterSchemes"));
    names_->setAccessibleName(QStringLiteral("已存方案"));
    // Keeps the list about eight characters wide even when it holds only the placeholder.
    names_->setMinimumContentsLength(8);
    row->addWidget(names_);
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("filterSchemeName"));
    name_->setAccessibleName(QStringLiteral("方案名称"));
    name_->setPlaceholderText(QStringLiteral("方案名称"));
    name_->setMaximumWidth(120);
    row->addWidget(name_);
    // The short captions read right beside the scheme list; a screen reader
    // names each button alone, so its name says it acts on a scheme (the
    // result panel under the tab has an "导出" of its own).
    const auto button = [&](const QString &caption, const QString &name, const QString &objectName, auto action) {
        auto *b = new VbButton(caption, this);
        b->setObjectName(objectName);
        b->setAccessibleName(name);
        row->addWidget(b);
        // The member-function pointer is captured by value and called on this bar when the button
        // is clicked through connect_busy.
        connect_busy(b, [this, action] { (this->*action)(); });
    };
    button(QStringLiteral("保存方案"), QStringLiteral("保存方案"), QStringLiteral("filterSchemeSave"),
           &SchemeBar::saveCurrent);
    button(QStringLiteral("改名"), QStringLiteral("方案改名"), QStringLiteral("filterSchemeRename"),
           &SchemeBar::renameChosen);
    button(QStringLiteral("删除"), QStringLiteral("删除方案"), QStringLiteral("filterSchemeDelete"),
           &SchemeBar::deleteChosen);
    button(QStringLiteral("导出"), QStringLiteral("导出方案"), QStringLiteral("filterSchemeExport"),
           &SchemeBar::exportChosen);
    button(QStringLiteral("导入"), QStringLiteral("导入方案"), QStringLiteral("filterSchemeImport"),
           &SchemeBar::importFile);
    // Stretch 1 lets the note take the row's spare width, and the buttons keep their natural size.
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("filterSchemeNote"));
    row->addWidget(note_, 1);
    // activated fires only on a user's pick. Index 0 is the "（未选方案）" placeholder that showNames
    // puts first, so picking it loads nothing.
    connect(names_, &QComboBox::activated, this, [this](int index) {
        if (index > 0)
            choose(names_->itemText(index));
    });
    // Before attach, book_ is null and the list holds only the placeholder.
    showNames();
}

SchemeBar::~SchemeBar() = default;

void SchemeBar::attach(ToolMemory &memory)
{
    // A new book replaces any earlier one. The remembered last name is used only while it is still
    // listed. Example: last "A" with names ["B"] leaves chosen_ empty, and the bar shows the
    // placeholder.
    book_ = std::make_unique<SchemeBook>(memory);
    // The boxes come back as they were left; the bar shows the scheme they
    // started from.
    const QString last = book_->last();
    chosen_ = book_->names().contains(last) ? last : QString();
    name_->setText(chosen_);
    showNames();
}

void SchemeBar::showNames()
{
    // Blocks the list's signals, so clearing and refilling it send no change signals to listeners.
    const QSignalBlocker block(names_);
    names_->clear();
    names_->addItem(QStringLiteral("（未选方案）"));
    if (book_)
        names_->addItems(book_->names());
    // findText gives -1 for a missing name, and the check below turns that into index 0. Example:
    // chosen_ "X" that is no longer saved shows the placeholder.
    const int at = chosen_.isEmpty() ? 0 : names_->findText(chosen_);
    names_->setCurrentIndex(at > 0 ? at : 0);
}

void SchemeBar::tell(const QString &text)
{
    context_.services.messages->show(text, kTitle);
}

void SchemeBar::choose(const QString &name)
{
    if (!book_)
        return;
    // On failure chosen_ keeps its old value, and showNames puts the list back on that value
    // rather than on the name that could not be read.
    const Result<FilterScheme> scheme = book_->load(name);
    if (!scheme) {
        tell(scheme.failure().reason);
        showNames();
        return;
    }
    chosen_ = name;
    name_->setText(name);
    // Stored as the last scheme so that the next attach comes back to it; apply_ then fills the
    // tab.
    book_->setLast(name);
    apply_(*scheme);
    showNames();
    note_->setText(QStringLiteral("已载入方案“%1”").arg(name));
}

void SchemeBar::saveCurrent()
{
    if (!book_)
        return;
    // The name is trimmed before check_scheme_name, so a name made only of spaces reaches the
    // check as empty.
    const QString name = name_->text().trimmed();
    if (const Outcome fit = check_scheme_name(name); !fit) {
        tell(fit.failure().reason);
        return;
    }
    // current_ returns the tab's state without a name. book_->save replaces any scheme already
    // saved under this name.
    FilterScheme scheme = current_();
    scheme.name = name;
    book_->save(scheme);
    book_->setLast(name);
    chosen_ = name;
    showNames();
    note_->setText(QStringLiteral("已保存方案“%1”").arg(name));
}

void SchemeBar::renameChosen()
{
    // Rename acts on chosen_, not on the text in the name box. The new name is that text, trimmed;
    // the book refuses an unfit or taken name and accepts an unchanged name without doing
    // anything.
    if (!book_ || chosen_.isEmpty()) {
        tell(QStringLiteral("请先选择要改名的方案"));
        return;
    }
    const QString to = name_->text().trimmed();
    if (const Outcome renamed = book_->rename(chosen_, to); !renamed) {
        tell(renamed.failure().reason);
        return;
    }
    // The note is built before chosen_ changes, because it quotes the old name.
    note_->setText(QStringLiteral("方案“%1”已改名为“%2”").arg(chosen_, to));
    chosen_ = to;
    showNames();
}

void SchemeBar::deleteChosen()
{
    if (!book_ || chosen_.isEmpty()) {
        tell(QStringLiteral("请先选择要删除的方案"));
        return;
    }
    // The book also clears its last name when it was this one. The name box is emptied so that a
    // later save does not bring back the deleted name by accident.
    book_->remove(chosen_);
    note_->setText(QStringLiteral("已删除方案“%1”").arg(chosen_));
    chosen_.clear();
    name_->clear();
    showNames();
}

void SchemeBar::exportChosen()
{
    if (!book_ || chosen_.isEmpty()) {
        tell(QStringLiteral("请先选择要导出的方案"));
        return;
    }
    // The scheme is read back from the book, so the file holds the saved scheme and not edits to
    // the boxes that were never saved.
    const Result<FilterScheme> scheme = book_->load(chosen_);
    if (!scheme) {
        tell(scheme.failure().reason);
        return;
    }
    // A missing desktop service and an empty path are both reported the same way.
    const QString desktop = context_.services.desktop ? context_.services.desktop->path() : QString();
    if (desktop.isEmpty()) {
        tell(QStringLiteral("导出失败：找不到桌面文件夹"));
        return;
    }
    // The file name is a fixed prefix, the file-safe scheme name and ".txt": a scheme "a/b" gives
    // "条件方案_a_b.txt" before unique_export_path works on it.
    const QString path =
        unique_export_path(desktop, QStringLiteral("条件方案_") + fileSafe(chosen_) + QStringLiteral(".txt"));
    const Outcome written = write_text_file(path, scheme_file_text(*scheme), WriteMode::CreateNew);
    if (!written) {
        tell(QStringLiteral("导出失败：") + written.failure().reason);
        return;
    }
    tell(QStringLiteral("方案已导出到桌面\n文件名称:") + QFileInfo(path).fileName());
}

void SchemeBar::importFile()
{
    if (!book_)
        return;
    // The start folder for the file picker is the last folder used, then the desktop, then empty.
    const QString folder = !context_.lastFolder.isEmpty() ? context_.lastFolder
                           : context_.services.desktop    ? context_.services.desktop->path()
                                                          : QString();
    const QString path = context_.pickFile(folder);
    if (path.isEmpty())
        return;
    // The folder is remembered as soon as a file is picked, even when reading or parsing that file
    // then fails.
    context_.lastFolder = QFileInfo(path).absolutePath();
    // A scheme is a few dozen short lines: a larger file is refused from its
    // size, before it is read.
    const Result<QString> text =
        read_list_file(path, ListLimits{kMaxSchemeFileChars, kMaxSchemeFileChars, kMaxSchemeFileChars});
    if (!text) {
        tell(text.failure().reason);
        return;
    }
    // The scheme's name comes from inside the file.
    const Result<FilterScheme> scheme = parse_scheme_file(*text);
    if (!scheme) {
        tell(QStringLiteral("方案未导入：") + scheme.failure().reason);
        return;
    }
    // A taken name is refused rather than overwritten, because save would silently replace the
    // existing scheme.
    if (book_->names().contains(scheme->name)) {
        tell(QStringLiteral("方案未导入：已有名为“%1”的方案，请先将它改名或删除").arg(scheme->name));
        return;
    }
    // Choosing after saving applies the imported scheme to the tab and stores it as the last one;
    // choose reads it back from the book.
    book_->save(*scheme);
    choose(scheme->name);
}
