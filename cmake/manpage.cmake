# Writes the manual page qimora.1 from the program's own --help-all, so the
# page lists exactly the options the program accepts. Run at build time:
#   cmake -DQIMORA_EXE=... -DOUT=... -DVERSION=... -DDATE=... -P manpage.cmake
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY LANG=C.UTF-8
                        LC_ALL=C.UTF-8 ${QIMORA_EXE} --help-all
                OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR help STREQUAL "")
  message(FATAL_ERROR "qimora --help-all gave status ${status}")
endif()

# Text as troff reads it: backslashes and dashes literal, no line taken for
# a request.
function(troff out text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  if(text MATCHES "^[.']")
    set(text "\\&${text}")
  endif()
  # Chinese runs have no spaces: let a line break after their punctuation.
  foreach(mark "，" "、" "）" "。" "；")
    string(REPLACE "${mark}" "${mark}\\:" text "${text}")
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(page ".TH QIMORA 1 \"${DATE}\" \"qimora ${VERSION}\" \"User Commands\"
.SH NAME
qimora \\- random bets for the SSC, 11x5 and PK10 lotteries
.SH SYNOPSIS
.B qimora
[\\fIoptions\\fR]
.SH DESCRIPTION
Qimora (Qimora\\[u968F]\\[u673A]\\[u51FA]\\[u53F7]\\[u8F6F]\\[u4EF6]) draws the number of different bets asked for,
uniformly at random from every bet a play type allows, for the SSC, 11x5
and PK10 high\\-frequency lotteries; it lists them, splits them into two
halves, copies them to the clipboard or exports them to a text file on the
desktop. Its window is in Simplified Chinese.
.PP
At start it fetches a short text from its server (window title, custom
buttons and links, a notice) and sends one usage ping.
.SH OPTIONS
.\\\" Chinese lines break at their punctuation only: keep them ragged.
.ad l
")
string(REPLACE "\n" ";" lines "${help}")
foreach(line IN LISTS lines)
  if(line MATCHES "^  +(-[^ ].*[^ ])   *(.*)$")
    troff(option "${CMAKE_MATCH_1}")
    troff(text "${CMAKE_MATCH_2}")
    string(APPEND page ".TP\n.B ${option}\n${text}\n")
  elseif(line MATCHES "^(Usage|Options|Arguments|用法|选项|参数)")
    # The synopsis and the heading above say these.
  elseif(line MATCHES "^(.+)(:|：)$")
    troff(title "${CMAKE_MATCH_1}")
    string(APPEND page ".SS ${title}\n")
  endif()
endforeach()
string(APPEND page ".SH ENVIRONMENT
.TP
.B QIMORA_SERVER_PRIMARY\\fR, \\fBQIMORA_SERVER_FALLBACK
The server base addresses, when the options do not name them.
.TP
.B QT_LOGGING_RULES
\\(lqqimora.*.debug=true\\(rq writes the debug detail to the support log, as
\\fB\\-\\-log\\fR does.
.SH FILES
.TP
.I ~/.config/Qimora/mydata.ini
The signature settings.
.TP
.I ~/.local/share/Qimora/qimora.log
The support log.
.SH COPYRIGHT
Copyright 2026 Qimora. Free to use and to pass on unchanged; see
/usr/share/doc/qimora/copyright.
")
file(WRITE ${OUT} "${page}")
