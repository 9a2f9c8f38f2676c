; Installer of Qimora for 64-bit Windows, built by tools/build-windows.sh:
;   makensis -DVERSION=x.y -DSTAGE=<package folder> -DOUTFILE=<setup.exe> -DICON=<.ico> installer.nsi
;
; Installs for the signed-in user alone by default, under
; %LOCALAPPDATA%\Programs\Qimora, with no administrator prompt; for all users
; under Program Files as a choice (then, and only then, Windows asks for
; administrator rights). Start-menu and desktop shortcuts, an uninstall entry
; with icon, version, publisher, size and help link, a "运行 Qimora" box at
; the end. The uninstaller keeps the user's settings and data unless asked.
;
; Command line (the silent forms are what the wine checks run):
;   setup.exe /S                     silent, for the signed-in user
;   setup.exe /S /AllUsers           silent, for all users (run elevated)
;   setup.exe /CurrentUser | /AllUsers   skip the "who for" page
;   uninstall.exe /S                 silent, keeps the user's data
;   uninstall.exe /S /RemoveUserData silent, removes it too
; A 64-bit installer for a 64-bit program (and it runs where only 64-bit
; programs can, as under a 64-bit-only wine).
Target amd64-unicode
!include "MUI2.nsh"
!include "x64.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "nsDialogs.nsh"

!define APP "Qimora"
!define EXE "qimora.exe"
!define TITLE "Qimora随机出号软件"
!define PUBLISHER "Qimora"
!define HELPURL "http://www.qimora.com/"
!define UNINSTKEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP}"
!define APPKEY "Software\${APP}"
; Windows' "elevation required": what a silent all-users run without
; administrator rights ends with.
!define ERROR_ELEVATION_REQUIRED 740

Name "${TITLE} ${VERSION}"
OutFile "${OUTFILE}"
; Never asks for rights itself: the all-users choice starts an elevated copy.
RequestExecutionLevel user
SetCompressor /SOLID lzma
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

Var AllUsers         ; 1: for all users, 0: for the signed-in user
Var ModeGiven        ; 1 when the command line chose the mode
Var DirGiven         ; 1 when /D= chose the folder
Var RadioMe
Var RadioAll

Page custom ModePageShow ModePageLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "运行 Qimora"
!define MUI_FINISHPAGE_RUN_FUNCTION RunProgram
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "SimpChinese"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "ProductName" "${APP}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileDescription" "${TITLE} 安装程序"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "LegalCopyright" "${PUBLISHER}"

; $0 = "Admin" when this process holds administrator rights (an
; administrator's unelevated process does not).
!macro IsAdmin
  ClearErrors
  UserInfo::GetAccountType
  Pop $0
!macroend

; Shell folders and the registry root (SHCTX) of the chosen mode.
!macro UseMode un
  Function ${un}UseMode
    ${If} $AllUsers == 1
      SetShellVarContext all
    ${Else}
      SetShellVarContext current
    ${EndIf}
  FunctionEnd
!macroend
!insertmacro UseMode ""
!insertmacro UseMode "un."

Function DefaultFolder
  ${If} $DirGiven == 1
    Return
  ${EndIf}
  ; An earlier install of the same mode is updated where it is.
  ReadRegStr $1 SHCTX "${APPKEY}" "InstallDir"
  ${If} $1 != ""
    StrCpy $INSTDIR $1
  ${ElseIf} $AllUsers == 1
    StrCpy $INSTDIR "$PROGRAMFILES64\${APP}"
  ${Else}
    StrCpy $INSTDIR "$LOCALAPPDATA\Programs\${APP}"
  ${EndIf}
FunctionEnd

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_OK|MB_ICONSTOP "本程序需要64位Windows。" /SD IDOK
    Abort
  ${EndIf}
  SetRegView 64
  StrCpy $DirGiven 0
  ${If} $INSTDIR != ""
    StrCpy $DirGiven 1
  ${EndIf}
  StrCpy $AllUsers 0
  StrCpy $ModeGiven 0
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/AllUsers" $R1
  ${IfNot} ${Errors}
    StrCpy $AllUsers 1
    StrCpy $ModeGiven 1
  ${EndIf}
  ClearErrors
  ${GetOptions} $R0 "/CurrentUser" $R1
  ${IfNot} ${Errors}
    StrCpy $AllUsers 0
    StrCpy $ModeGiven 1
  ${EndIf}
  ${If} $AllUsers == 1
    !insertmacro IsAdmin
    ${If} $0 != "Admin"
      ${If} ${Silent}
        SetErrorLevel ${ERROR_ELEVATION_REQUIRED}
        Quit
      ${EndIf}
      MessageBox MB_OK|MB_ICONSTOP "为所有用户安装需要管理员权限。" /SD IDOK
      Quit
    ${EndIf}
  ${EndIf}
  Call UseMode
  Call DefaultFolder
FunctionEnd

Function ModePageShow
  ${If} $ModeGiven == 1
    Abort
  ${EndIf}
  !insertmacro MUI_HEADER_TEXT "选择安装方式" "为谁安装 ${TITLE}？"
  nsDialogs::Create 1018
  Pop $1
  ${NSD_CreateLabel} 0 0 100% 24u "只为自己安装不需要管理员权限；为所有用户安装时，Windows 会请您确认管理员权限。"
  Pop $1
  ${NSD_CreateRadioButton} 10u 34u 100% 12u "只为我安装（推荐）"
  Pop $RadioMe
  ${NSD_CreateRadioButton} 10u 52u 100% 12u "为这台电脑的所有用户安装"
  Pop $RadioAll
  ${If} $AllUsers == 1
    ${NSD_Check} $RadioAll
  ${Else}
    ${NSD_Check} $RadioMe
  ${EndIf}
  nsDialogs::Show
FunctionEnd

Function ModePageLeave
  ${NSD_GetState} $RadioAll $1
  ${If} $1 == ${BST_CHECKED}
    !insertmacro IsAdmin
    ${If} $0 != "Admin"
      ; An elevated copy of this installer does the all-users install; this
      ; one ends once Windows has started it.
      ClearErrors
      ExecShell "runas" '"$EXEPATH"' "/AllUsers"
      ${If} ${Errors}
        MessageBox MB_OK|MB_ICONEXCLAMATION "没有得到管理员权限，无法为所有用户安装。可以改选“只为我安装”。"
        Abort
      ${EndIf}
      Quit
    ${EndIf}
    StrCpy $AllUsers 1
  ${Else}
    StrCpy $AllUsers 0
  ${EndIf}
  Call UseMode
  Call DefaultFolder
FunctionEnd

Function RunProgram
  ${If} $AllUsers == 1
    ; This installer runs elevated; Explorer starts the program with the
    ; signed-in user's own rights, as a shortcut would.
    Exec '"$WINDIR\explorer.exe" "$INSTDIR\${EXE}"'
  ${Else}
    Exec '"$INSTDIR\${EXE}"'
  ${EndIf}
FunctionEnd

Section "Install"
  SetOutPath "$INSTDIR"
  File /r "${STAGE}/*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateDirectory "$SMPROGRAMS\${APP}"
  CreateShortcut "$SMPROGRAMS\${APP}\${TITLE}.lnk" "$INSTDIR\${EXE}"
  CreateShortcut "$SMPROGRAMS\${APP}\卸载 Qimora.lnk" "$INSTDIR\uninstall.exe"
  CreateShortcut "$DESKTOP\${TITLE}.lnk" "$INSTDIR\${EXE}"
  WriteRegStr SHCTX "${APPKEY}" "InstallDir" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTKEY}" "DisplayName" "${TITLE}"
  WriteRegStr SHCTX "${UNINSTKEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTKEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTKEY}" "DisplayIcon" "$INSTDIR\${EXE},0"
  WriteRegStr SHCTX "${UNINSTKEY}" "HelpLink" "${HELPURL}"
  WriteRegStr SHCTX "${UNINSTKEY}" "URLInfoAbout" "${HELPURL}"
  WriteRegStr SHCTX "${UNINSTKEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTKEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr SHCTX "${UNINSTKEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD SHCTX "${UNINSTKEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTKEY}" "NoRepair" 1
  ; In KB, as Windows' list of programs shows it.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD SHCTX "${UNINSTKEY}" "EstimatedSize" $0
SectionEnd

Function un.onInit
  SetRegView 64
  ; Installed for all users when the machine-wide entry names this folder.
  StrCpy $AllUsers 0
  ReadRegStr $1 HKLM "${APPKEY}" "InstallDir"
  ${If} $1 == $INSTDIR
    StrCpy $AllUsers 1
    !insertmacro IsAdmin
    ${If} $0 != "Admin"
      ${If} ${Silent}
        SetErrorLevel ${ERROR_ELEVATION_REQUIRED}
        Quit
      ${EndIf}
      ClearErrors
      ExecShell "runas" '"$INSTDIR\uninstall.exe"'
      ${If} ${Errors}
        MessageBox MB_OK|MB_ICONEXCLAMATION "卸载为所有用户安装的 Qimora 需要管理员权限。"
      ${EndIf}
      Quit
    ${EndIf}
  ${EndIf}
  Call un.UseMode
FunctionEnd

Section "Uninstall"
  Delete "$DESKTOP\${TITLE}.lnk"
  RMDir /r "$SMPROGRAMS\${APP}"
  ; Only what the installer put there.
  RMDir /r "$INSTDIR\platforms"
  RMDir /r "$INSTDIR\styles"
  RMDir /r "$INSTDIR\tls"
  RMDir /r "$INSTDIR\imageformats"
  RMDir /r "$INSTDIR\translations"
  RMDir /r "$INSTDIR\fonts"
  RMDir /r "$INSTDIR\LICENSES"
  Delete "$INSTDIR\*.dll"
  Delete "$INSTDIR\${EXE}"
  Delete "$INSTDIR\qt.conf"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\uninstall.exe"
  DeleteRegKey SHCTX "${UNINSTKEY}"
  DeleteRegKey SHCTX "${APPKEY}"

  ; The user's settings, signature, toolbox memory and log stay for a later
  ; install unless the user asks for them to go.
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/RemoveUserData" $R1
  ${If} ${Errors}
    MessageBox MB_YESNO|MB_DEFBUTTON2|MB_ICONQUESTION \
      "是否同时删除您的设置和数据（出号设置、签名、工具箱的记录和日志）？$\n选“否”会保留它们，以后重新安装时还能接着用。" \
      /SD IDNO IDYES remove_data
    Goto done
  ${EndIf}
  remove_data:
    ; A settings file an older version saved beside the program.
    Delete "$INSTDIR\mydata.ini"
    SetShellVarContext current
    RMDir /r "$APPDATA\${APP}"
    RMDir /r "$LOCALAPPDATA\${APP}"
    Call un.UseMode
  done:
  ; Stays when it still holds something the user put there.
  RMDir "$INSTDIR"
SectionEnd
