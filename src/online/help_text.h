#pragma once
// The help entries behind the "说明" buttons. The text is embedded in the
// program as GBK bytes: a first line, then entries, each the tag "[*" + name
// + "*]", a line break, its lines, a line break and "[*end*]", entries
// separated by an empty line. help_text.txt beside this file is the UTF-8
// source; help_text_gbk.txt, the embedded copy, is made from it with
//   iconv -f UTF-8 -t GBK help_text.txt > help_text_gbk.txt
//
// Entry names: "PK10前二直选中奖查询" ... "PK10前六直选中奖查询" (how to type a
// draw into a PK10 win-check box), and "11选5前二直选说明", "11选5前三直选说明",
// "11选5前三/任选三组选说明", "11选5任选四说明", "11选5任选五说明"; the toolbox
// tabs' "工具箱条件出号说明", "工具箱大底运算说明", "工具箱大底验证说明".
#include <QString>
#include <QStringView>

#include <optional>

// Title of the message box that shows an entry, or that none was found.
inline constexpr char16_t kHelpTitle[] = u"温馨提示";
// Shown when a name has no entry.
inline constexpr char16_t kHelpNotFound[] = u"没有找到此说明数据";

// The embedded help text, decoded from GBK. Empty only if the resource is
// missing from the build.
QString help_text_load();

// The message for entry `name`: its tag, CR LF, then what follows the tag up
// to the next occurrence of the same tag (or the end), cut at its first
// "[*end*]". As every entry starts with a line break, the message reads: the
// tag, an empty line, the entry's lines. No entry for an empty name, nor for
// a name whose tag does not occur (a name that only starts a longer one is
// not found, the closing "*]" being part of the tag).
std::optional<QString> help_lookup(QStringView helpText, QStringView name);

// What the "说明" message box shows: the entry, or kHelpNotFound.
QString help_message(QStringView helpText, QStringView name);
