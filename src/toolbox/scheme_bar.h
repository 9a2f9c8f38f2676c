#pragma once
// 方案 in 条件出号: the saved schemes to choose from, a name box, and save,
// rename, delete, export and import. Choosing a scheme puts its play and
// conditions into the tab; the tab says what its boxes hold.
#include "tools/filter_scheme.h"

#include <QWidget>

#include <functional>
#include <memory>

struct ToolContext;
class QComboBox;
class QLabel;
class QLineEdit;
class SchemeBook;
class ToolMemory;

class SchemeBar : public QWidget {
    Q_OBJECT
public:
    // current: the tab's play and boxes as a scheme (no name yet); apply:
    // shows a scheme in the tab.
    SchemeBar(ToolContext &context, std::function<FilterScheme()> current,
              std::function<void(const FilterScheme &)> apply, QWidget *parent);
    ~SchemeBar() override;

    // The saved schemes and the one used last, from the memory; nothing is
    // kept until this is called.
    void attach(ToolMemory &memory);
    // The scheme chosen (empty: none), as the bar's state.
    const QString &chosen() const { return chosen_; }

    void choose(const QString &name);
    void saveCurrent();
    void renameChosen();
    void deleteChosen();
    void exportChosen();
    void importFile();

private:
    void showNames();
    void tell(const QString &text);

    ToolContext &context_;
    std::function<FilterScheme()> current_;
    std::function<void(const FilterScheme &)> apply_;
    std::unique_ptr<SchemeBook> book_;
    QString chosen_;
    QComboBox *names_;
    QLineEdit *name_;
    QLabel *note_;
};
