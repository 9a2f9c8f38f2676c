/*
 * Builds the 关于 text with the given version in its single %1. Lines break with \r\n, and the
 * adjacent literals join into one string before arg fills it.
 */
#include "toolbox/about.h"

QString about_text(const QString &version)
{
    return QStringLiteral("Qimora随机出号软件 版本 %1\r\n"
                          "Copyright © 2026 Qimora\r\n\r\n"
                          "本软件免费使用，可原样转发，不得出售，不得修改后转发。"
                          "完整条款见程序文件夹中的 LICENSES\\Qimora.txt"
                          "（Linux：/usr/share/doc/qimora/copyright）。\r\n\r\n"
                          "本软件使用 Qt 6，按 GNU LGPL-3.0 许可使用，许可证全文见 LICENSES 文件夹"
                          "（LGPL-3.0.txt、GPL-3.0.txt）。Windows 版所用 Qt 的源代码：\r\n"
                          "https://sources.debian.org/src/qt6-base/6.4.2+dfsg-10/\r\n"
                          "Windows 版附带的 MinGW-w64 运行库（libstdc++、libgcc、winpthreads）"
                          "和文泉驿微米黑字体的版权与许可也在 LICENSES 和 fonts 文件夹中。\r\n\r\n"
                          "随机出号不能预测开奖，每一注中奖的机会都一样。")
        .arg(version);
}
