/*
 * Builds the signature panel: the "append when copying" check box, the 编辑 and 保存 buttons, a hidden
 * button 9999, and the signature box, which starts with the default text and disabled. Each button
 * click goes out as buttonClicked with its index, and cgn_dispatch acts on 0 and 1. Whether the
 * box may be edited follows edit_'s back colour: signature_update enables it for any colour but
 * grey, and saving sets grey first. settings_load puts the stored "qianming" values into the check
 * box and the box.
 */
#include "settings/signature_panel.h"

#include "platform/services.h"
#include "settings/ini_store.h"
#include "util/log_categories.h"
#include "util/mycode.h"

namespace {
const QString kSection = QStringLiteral("qianming");
} // namespace

// Lines end in CR LF, the form ini_read returns for stored line breaks.
const QString SignaturePanel::defaultSignature = QStringLiteral(
    "以上计划由【Qimora缩水软件黄金版】随机出号\r\n"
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
    // Element 9999 has no action of its own; it is kept out of sight.
    spare_ = new VbButton(QStringLiteral("9999"), this);
    spare_->setObjectName(QStringLiteral("Cgn_9999"));
    spare_->setGeometry(twipRect(0, 0, 15, 15));
    spare_->hide();

    text_ = new VbMemoBox(this);
    text_->setObjectName(QStringLiteral("T_canshu_0"));
    text_->setGeometry(twipRect(30, 330, 4185, 825));
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    text_->setText(defaultSignature);
    text_->setAccessibleName(QStringLiteral("签名"));
    text_->setEnabled(false);

    // Clicks only emit the button's index; the panel acts on it in cgn_dispatch.
    connect(edit_, &QPushButton::clicked, this, [this] { Q_EMIT buttonClicked(0); });
    connect(save_, &QPushButton::clicked, this, [this] { Q_EMIT buttonClicked(1); });
    connect(spare_, &QPushButton::clicked, this, [this] { Q_EMIT buttonClicked(9999); });
}

// Looks the buttons up by their element index; any other index gives nullptr.
VbButton *SignaturePanel::Cgn(int index) const
{
    switch (index) {
    case 0:
        return edit_;
    case 1:
        return save_;
    case 9999:
        return spare_;
    default:
        return nullptr;
    }
}

void SignaturePanel::cgn_dispatch(int index)
{
    if (index == 0) {
        // mycode sets edit_'s colours, then the colour is read back: the box is enabled unless
        // edit_ ended up grey.
        code_.button_set_color_diandong(edit_, 3, colors::green, colors::grey);
        signature_update(false);
    } else if (index == 1) {
        // Grey first, so signature_update disables the box before it saves.
        edit_->setBackColor(colors::grey);
        signature_update(true);
    }
}

void SignaturePanel::signature_update(bool save)
{
    text_->setEnabled(edit_->backColor() != colors::grey);
    if (!save)
        return;

    const QString path = services_.settingsPath;
    QString error;
    // kg holds the check box value; qm is written only after kg succeeds, so a failure stops at
    // the first key and the message names that one error.
    const bool kgSaved = ini_write(kSection, QStringLiteral("kg"), QString::number(check_->value()), path, &error)
                         == QLatin1String("ok");
    const bool qmSaved = kgSaved
                         && ini_write(kSection, QStringLiteral("qm"), signature_for_save(text_->text()), path, &error)
                                == QLatin1String("ok");
    if (kgSaved && qmSaved) {
        services_.messages->show(QStringLiteral("存档成功"), QStringLiteral("提示"));
        return;
    }
    qCWarning(lcFiles).noquote() << "settings not saved:" << error;
    services_.messages->show(QStringLiteral("保存失败：无法写入设置文件\r\n%1\r\n%2\r\n签名设置没有保存。")
                                 .arg(path, error),
                             QStringLiteral("提示"));
}

void SignaturePanel::settings_load()
{
    const QString path = services_.settingsPath;
    const QString kg = ini_read(kSection, QStringLiteral("kg"), path);
    const QString qm = ini_read(kSection, QStringLiteral("qm"), path);
    // An empty kg leaves the check box as built; an empty qm keeps the default signature.
    if (const std::optional<int> state = check_state_from_kg(kg))
        check_->setValue(*state);
    if (!qm.isEmpty())
        text_->setText(qm);
}
