#include "panels/signature_panel.h"

#include "panels/mycode.h"
#include "platform/file_look.h"
#include "platform/log_categories.h"
#include "platform/private_profile.h"
#include "platform/services.h"
#include "settings/ini_store.h"
#include "widgets/program_font.h"

#include <QDir>
#include <QTextDocument>

namespace {
const QString kSection = QStringLiteral("qianming");
} // namespace

const QString SignaturePanel::defaultSignature = QStringLiteral("以上计划由【Qimora缩水软件黄金版】随机出号\r\n"
                                                                "号码仅供参考，不包中，挂了勿喷\r\n"
                                                                "彩市无神，回头是岸，祝君好运\r\n"
                                                                "****************************\r\n");

SignaturePanel::SignaturePanel(QWidget *parent, Services &services, mycode &code)
    : VbPicture(parent), services_(services), code_(code)
{
    setObjectName(QStringLiteral("Pic_qmd"));
    setGeometry(twipRect(30, 30, 4245, 1185));

    check_ = new VbCheck(QStringLiteral("复制时加上以下内容"), this);
    check_->setObjectName(QStringLiteral("Check_sx_0"));
    check_->setGeometry(twipRect(60, 30, 2550, 270));

    edit_ = new VbButton(QStringLiteral("编辑"), this);
    edit_->setObjectName(QStringLiteral("Cgn_0"));
    edit_->setGeometry(twipRect(2760, 0, 675, 300));
    save_ = new VbButton(QStringLiteral("保存"), this);
    save_->setObjectName(QStringLiteral("Cgn_1"));
    save_->setGeometry(twipRect(3480, 0, 675, 300));
    edit_->setArea(QStringLiteral("签名"));
    save_->setArea(QStringLiteral("签名"));
    // Element 9999 has no action of its own; it is kept out of sight.
    spare_ = new VbButton(QStringLiteral("9999"), this);
    spare_->setObjectName(QStringLiteral("Cgn_9999"));
    spare_->setGeometry(twipRect(0, 0, 15, 15));
    spare_->hide();

    text_ = new VbMemoBox(this);
    text_->setObjectName(QStringLiteral("T_canshu_0"));
    text_->setGeometry(twipRect(30, 330, 4185, 825));
    // The scroll bar is always there: one that appears once a long signature
    // is laid out narrows the box and has the whole text laid out again.
    // The slot leaves the box 55 pixels: four lines of 13 show in full, so
    // the default signature is seen whole, not three and a half lines of it.
    QFont font = program_font::window_font();
    font.setPixelSize(11);
    text_->setFont(font);
    text_->document()->setDocumentMargin(1);
    text_->setText(defaultSignature);
    text_->setAccessibleName(QStringLiteral("签名"));
    text_->setEnabled(false);

    for (VbButton *button : {edit_, save_, spare_}) {
        const int index = button == edit_ ? 0 : button == save_ ? 1 : 9999;
        connect(button, &QPushButton::clicked, this,
                [this, button, index] { entry_(button, [this, index] { cgn_dispatch(index); }); });
    }
}

VbButton *SignaturePanel::Cgn(int index) const
{
    switch (index) {
    case 0: return edit_;
    case 1: return save_;
    case 9999: return spare_;
    default: return nullptr;
    }
}

void SignaturePanel::cgn_dispatch(int index)
{
    if (index == 0) {
        // "编辑" switches editing on and off.
        editing_ = !editing_;
        signature_update(false);
    } else if (index == 1) {
        editing_ = false;
        signature_update(true);
    }
}

void SignaturePanel::showEditing()
{
    edit_->setBackColor(editing_ ? colors::green : colors::grey);
    text_->setEnabled(editing_);
}

void SignaturePanel::signature_update(bool save)
{
    showEditing();
    if (!save)
        return;

    const QString path = services_.settingsPath;
    const QString signature = signature_for_save(text_->text());
    // Nothing is changed behind the user's back: what the file cannot keep is
    // named, and nothing is written until the text can be kept as it stands.
    if (const QStringList unkept = signature_unkept_characters(signature); !unkept.isEmpty()) {
        services_.messages->show(
            QStringLiteral("签名中有无法保存的字符：\r\n%1\r\n请删除或替换这些字符后再保存。签名设置没有保存。")
                .arg(unkept.join(QStringLiteral("、"))),
            QStringLiteral("提示"));
        return;
    }
    // Both keys in one write: a failed save changes neither. The store logs
    // why a save failed.
    const QList<std::pair<QString, QString>> keys = {{QStringLiteral("kg"), QString::number(check_->value())},
                                                     {QStringLiteral("qm"), signature}};
    const Outcome saved = ini_save_keys(kSection, keys, path);
    if (saved) {
        services_.messages->show(QStringLiteral("存档成功"), QStringLiteral("提示"));
        return;
    }
    services_.messages->show(QStringLiteral("保存失败：无法写入设置文件\r\n%1\r\n原因：%2\r\n签名设置没有保存。")
                                 .arg(QDir::toNativeSeparators(path), saved.reason()),
                             QStringLiteral("提示"));
}

void SignaturePanel::settings_load()
{
    const QString path = services_.settingsPath;
    // A save cut off (the program killed mid-way) leaves its temporary file
    // beside the settings; nothing else would ever remove it.
    remove_stale_save_files(path);
    if (const Outcome readable = profile_file_check(path); !readable) {
        // Not read, and never rewritten: a save is refused for the same reason.
        qCWarning(lcFiles).noquote() << "settings not read from" << QDir::toNativeSeparators(path) << "-"
                                     << readable.reason();
        services_.messages->show(QStringLiteral("设置文件没有读取，使用默认设置：\r\n%1\r\n原因：%2")
                                     .arg(QDir::toNativeSeparators(path), readable.reason()),
                                 QStringLiteral("提示"));
        return;
    }
    const QString kg = ini_read(kSection, QStringLiteral("kg"), path);
    const QString qm = ini_read(kSection, QStringLiteral("qm"), path);
    if (const std::optional<int> state = check_state_from_kg(kg))
        check_->setValue(*state);
    if (!qm.isEmpty())
        text_->setText(qm);
}
