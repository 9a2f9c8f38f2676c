// The main window and the toolbox as a screen reader walks them: every
// control in sight, each page in front in turn and each toolbox tab, listed
// with its name and role. A control one can act on (button, text box, list,
// check box, choice list, link, tab, table) has a name, and no other control in
// sight has the same one; the focus sink Cf is nowhere in the tree.
#include "page_fixture.h"

#include "toolbox/toolbox_window.h"

#include <QAccessible>
#include <QComboBox>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QTabWidget>
#include <QWidget>

namespace {

struct Seen {
    QString name;
    QAccessible::Role role;
    QAccessible::State state;
    QString object;
};

bool actsOn(QAccessibleInterface *a)
{
    switch (a->role()) {
    case QAccessible::Button:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::List:
    case QAccessible::Link:
    case QAccessible::PageTab:
    case QAccessible::Table: return true;
    default:
        // A read-only text one can still select in and copy from.
        return a->state().focusable && a->textInterface();
    }
}

// The name a control is known by. Qt on Linux gives a combo box its current
// entry as its name (two combo boxes showing "不限" would sound alike) and
// leaves the label to the screen reader; the name set on the widget is the
// one other systems read, and the one checked here.
QString nameOf(QAccessibleInterface *a)
{
    if (a->role() == QAccessible::ComboBox) {
        if (const auto *w = qobject_cast<const QWidget *>(a->object()))
            return w->accessibleName();
    }
    return a->text(QAccessible::Name);
}

QString roleName(QAccessible::Role role)
{
    return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
}

// Walks the tree under `a`: controls one acts on into `controls`, every
// node in sight into the log; the parts of a control (a combo box's list, a
// text box's scroll bar) are the control's own and not walked.
void walk(QAccessibleInterface *a, int depth, QList<Seen> &controls, QStringList &objects)
{
    for (int i = 0; i < a->childCount(); ++i) {
        QAccessibleInterface *c = a->child(i);
        QVERIFY2(c, qPrintable(QStringLiteral("child %1 of %2").arg(i).arg(a->text(QAccessible::Name))));
        if (c->object())
            objects << c->object()->objectName();
        if (c->state().invisible)
            continue;
        const QString name = nameOf(c);
        const QString object = c->object() ? c->object()->objectName() : QString();
        qInfo().noquote() << QString(depth * 2, u' ') + roleName(c->role()) + QStringLiteral(" \"") + name +
                                 QStringLiteral("\" (") + object + u')';
        if (actsOn(c)) {
            controls.append({name, c->role(), c->state(), object});
            continue;
        }
        walk(c, depth + 1, controls, objects);
    }
}

// Walks the window and checks the names; the controls seen by name.
QMap<QString, Seen> checkTree(QWidget *window, const QString &what)
{
    qInfo().noquote() << QStringLiteral("== ") + what;
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window);
    [&] { QVERIFY(root); }();
    QList<Seen> controls;
    QStringList objects;
    if (root)
        walk(root, 1, controls, objects);
    [&] {
        QVERIFY2(!objects.contains(QStringLiteral("Cf")), qPrintable(what));
        QVERIFY(controls.size() > 5);
    }();
    QMap<QString, Seen> byName;
    for (const Seen &s : controls) {
        [&] {
            QVERIFY2(!s.name.trimmed().isEmpty(),
                     qPrintable(QStringLiteral("%1: unnamed %2 %3").arg(what, roleName(s.role), s.object)));
            QVERIFY2(!byName.contains(s.name),
                     qPrintable(QStringLiteral("%1: \"%2\" names both %3 and %4")
                                    .arg(what, s.name, byName.value(s.name).object, s.object)));
        }();
        byName.insert(s.name, s);
    }
    return byName;
}

} // namespace

class TestAccessibilityTree : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void mainWindowPageByPage_data()
    {
        QTest::addColumn<int>("lottery");
        for (int lottery = 0; lottery < 3; ++lottery)
            QTest::addRow("%s", lottery_name(lottery)) << lottery;
    }

    void mainWindowPageByPage()
    {
        QFETCH(int, lottery);
        PageFixture f(lottery);
        const QMap<QString, Seen> tree = checkTree(f.window.get(), QString::fromLatin1(lottery_name(lottery)));
        if (QTest::currentTestFailed())
            return;

        // Each column's controls by its play and caption; its result list
        // is an editable text, its separators say which one is chosen.
        for (int c = 0; c < f.columnCount(); ++c) {
            const ColumnControls k = f.column(c);
            const QString play = k.result->widget()->accessibleName().section(u' ', 0, 0);
            const QString result = play + QStringLiteral(" 出号结果");
            QVERIFY2(tree.contains(result), qPrintable(result));
            QCOMPARE(tree[result].role, QAccessible::EditableText);
            QCOMPARE(tree[result].object, k.result->widget()->objectName());
            const QString copyAll = play + QStringLiteral(" 全部复制");
            QVERIFY2(tree.contains(copyAll), qPrintable(copyAll));
            QCOMPARE(tree[copyAll].object, k.copyAll->objectName());
            const QString comma = play + QStringLiteral(" 逗号");
            QVERIFY(tree[comma].state.checkable);
            QVERIFY(!tree[comma].state.checked);
            const QString space = play + u' ' + k.space->text();
            QVERIFY(tree[space].state.checkable);
            QVERIFY(tree[space].state.checked);
        }
        // The lottery in front is the selector's checked one.
        for (int i = 0; i < 3; ++i) {
            const Seen &selector = tree[f.button(QStringLiteral("Cding"), i)->text()];
            QCOMPARE(selector.object, elementName(QStringLiteral("Cding"), i));
            QVERIFY(selector.state.checkable);
            QCOMPARE(bool(selector.state.checked), i == lottery);
        }
        // The links at the foot are links one can reach.
        for (const QString &link : {QStringLiteral("链接1 自定义链接1"), QStringLiteral("链接2 自定义链接1")}) {
            QVERIFY2(tree.contains(link), qPrintable(link));
            QCOMPARE(tree[link].role, QAccessible::Link);
            QVERIFY(tree[link].state.focusable);
        }
    }

    void toolboxTabByTab()
    {
        WindowFixture f;
        f.click(QStringLiteral("Cgjx"));
        auto *toolbox = f.find<ToolboxWindow>(QStringLiteral("toolbox"));
        QVERIFY(toolbox);
        QTabWidget *tabs = toolbox->tabs();
        for (int t = 0; t < tabs->count(); ++t) {
            tabs->setCurrentIndex(t);
            const QMap<QString, Seen> tree = checkTree(toolbox, QStringLiteral("toolbox ") + tabs->tabText(t));
            if (QTest::currentTestFailed())
                return;
            QVERIFY(tree.contains(QStringLiteral("彩种")));
            // Every tab that chooses a play says so; the history tabs choose
            // a lottery's draws alone.
            if (!tabs->widget(t)->findChildren<QComboBox *>(QRegularExpression(QStringLiteral("Play$"))).isEmpty())
                QVERIFY(tree.contains(QStringLiteral("玩法")));
            if (t == 0) {
                // Each condition field by its condition, not by the group's title.
                for (const QString &field :
                     {QStringLiteral("和值 最小"), QStringLiteral("跨度 最大"), QStringLiteral("012路"),
                      QStringLiteral("第1位 定位胆"), QStringLiteral("第2位 定位杀号"), QStringLiteral("出号注数")}) {
                    QVERIFY2(tree.contains(field), qPrintable(field));
                    QCOMPARE(tree[field].role, QAccessible::EditableText);
                }
                QVERIFY(!tree.contains(QStringLiteral("条件（空着的条件不限）")));
            }
        }
    }
};

QTEST_MAIN(TestAccessibilityTree)
#include "test_accessibility_tree.moc"
