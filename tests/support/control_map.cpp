// Prints where every named control of the main window sits, one line each:
// object name, x, y, width, height (pixels from the top-left corner of the
// window's client area) and its caption. Scripts that drive the real program
// from outside (the Windows package check under wine) click by these
// positions, so they follow the layout instead of hard-coding it.
//
//   qimora_control_map [--lottery 0|1|2]
#include "window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    WindowFixture f;
    // --lottery N: the page of lottery N (0 SSC, 1 11x5, 2 PK10) in front,
    // so that its controls are listed.
    if (const qsizetype at = app.arguments().indexOf(QStringLiteral("--lottery")); at > 0) {
        f.window->switch_lottery(app.arguments().value(at + 1).toInt());
        QApplication::processEvents();
    }
    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    const auto widgets = f.window->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (w->objectName().isEmpty() || !w->isVisibleTo(f.window.get()))
            continue;
        const QPoint at = w->mapTo(f.window.get(), QPoint(0, 0));
        QString caption;
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            caption = b->text();
        else if (auto *l = qobject_cast<QLabel *>(w))
            caption = l->text();
        out << w->objectName() << '\t' << at.x() << '\t' << at.y() << '\t' << w->width() << '\t' << w->height() << '\t'
            << caption.simplified() << '\n';
    }
    return 0;
}
