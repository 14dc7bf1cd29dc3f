# SPDX-FileCopyrightText: The Tochkograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer, made by build-windows.sh with makensis: for every
# user of the computer, into %ProgramFiles%\Tochkograf, with a Start-menu
# folder and "Open with" for sheet files; /S installs and uninstalls without
# a word, for a school's administrator. Neither installs over nor removes a
# running program of the suite: each asks to close it, or, silent, exits with
# code 2 having changed nothing. Defined on the command line:
# VERSION, OUTFILE, LICENCE and INCLUDES (the folder of the lists of files
# and programs that build-windows.sh writes).
Unicode true
# 64-bit, as the programs are; the 32-bit stub also needs a 32-bit Windows layer.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
# A file that cannot be written stops the install, silent or not, rather than
# leaving the old one beside the new ones and saying all went well.
AllowSkipFiles off

!include LogicLib.nsh
!include MUI2.nsh
!include WinVer.nsh
!include x64.nsh

!define KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tochkograf"
!define PROGID "Tochkograf.Sheet"
!define MENU "$SMPROGRAMS\Точкограф"

Name "Точкограф" "Точкограф ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Tochkograf"
InstallDirRegKey HKLM "${KEY}" "InstallLocation"
BrandingText "Точкограф ${VERSION}"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1049 "ProductName" "Точкограф"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка Точкографа"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "The Tochkograf developers, GPL-3.0-or-later"

!define MUI_ICON "${INCLUDES}\..\Tochkograf\icons\tochkograf.ico"
!define MUI_UNICON "${INCLUDES}\..\Tochkograf\icons\tochkograf.ico"
!define MUI_ABORTWARNING
# «Запустить» on the Finish page: the chooser through RunChooser.
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION RunChooser
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENCE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

# InUse FILE NAME: NAME in $R0 where $R0 is empty and the program
# $INSTDIR\FILE runs. Windows opens no running program's file for
# writing, whoever runs it and in whichever session; Wine neither (measured).
# The process list would name a copy running elsewhere too, and tasklist
# gives no paths.
!macro InUse alias name
    ${If} $R0 == ""
    ${AndIf} ${FileExists} "$INSTDIR\${alias}"
        ClearErrors
        FileOpen $R1 "$INSTDIR\${alias}" a
        ${If} ${Errors}
            StrCpy $R0 "${name}"
        ${Else}
            FileClose $R1
        ${EndIf}
    ${EndIf}
!macroend
!macro InUseProgram alias name
    !insertmacro InUse "${alias}.exe" "${name}"
!macroend

# CloseRunning, for the installer and un.CloseRunning for the uninstaller:
# returns once no program of the suite runs from $INSTDIR, asking to close
# the one that does; cancelled, or silent, quits with code 2 before anything
# is changed.
!macro CloseRunning un
Function ${un}CloseRunning
    Push $R0
    Push $R1
    retry:
    StrCpy $R0 ""
    !insertmacro InUse tochkograf.exe "Точкограф"
    !insertmacro InUse tochkograf.com "Точкограф"
    !insertmacro InUse maker.exe "Конструктор рисунков"
    !define PROGRAM InUseProgram
    !include "${INCLUDES}\programs.nsh"
    !undef PROGRAM
    ${If} $R0 != ""
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
            "Программа «$R0» запущена из $INSTDIR. Закройте все программы Точкографа и нажмите «Повтор»; «Отмена» ничего не меняет." \
            /SD IDCANCEL IDRETRY retry
        SetErrorLevel 2
        Quit
    ${EndIf}
    Pop $R1
    Pop $R0
FunctionEnd
!macroend
!insertmacro CloseRunning ""
!insertmacro CloseRunning "un."

Function .onInit
    ${IfNot} ${AtLeastWin10}
        MessageBox MB_ICONSTOP "Точкографу нужна Windows 10 или новее." /SD IDOK
        Abort
    ${EndIf}
    SetShellVarContext all
    SetRegView 64
    # Over an installed version: before the first page, and again when
    # installing, into whichever folder was chosen.
    Call CloseRunning
FunctionEnd

Function un.onInit
    SetShellVarContext all
    SetRegView 64
    # Run in place, $INSTDIR is what _?= says: a folder without the suite
    # would lose the shortcuts and the registration and keep the files.
    ${IfNot} ${FileExists} "$INSTDIR\uninstall.exe"
        MessageBox MB_ICONSTOP "В $INSTDIR Точкограф не установлен." /SD IDOK
        SetErrorLevel 2
        Quit
    ${EndIf}
    Call un.CloseRunning
FunctionEnd

# The installer runs with an administrator's rights, which a program it
# started would have too; Explorer, the user's own shell, starts the chooser
# with the user's.
Function RunChooser
    Exec '"$WINDIR\explorer.exe" "$INSTDIR\tochkograf.exe"'
FunctionEnd

# A program's shortcut: its file's Latin alias and its name; programs.nsh
# names each program as !insertmacro ${PROGRAM} ALIAS NAME.
!macro Program alias name
    CreateShortCut "${MENU}\${name}.lnk" "$INSTDIR\${alias}.exe" "" "$INSTDIR\icons\${alias}.ico"
!macroend
!macro UnProgram alias name
    Delete "${MENU}\${name}.lnk"
!macroend

Section
    Call CloseRunning
    SetOutPath "$INSTDIR"
    !include "${INCLUDES}\install.nsh"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateDirectory "${MENU}"
    CreateShortCut "${MENU}\Точкограф.lnk" "$INSTDIR\tochkograf.exe" "" "$INSTDIR\icons\tochkograf.ico"
    CreateShortCut "${MENU}\Конструктор рисунков.lnk" "$INSTDIR\maker.exe" "" "$INSTDIR\icons\maker.ico"
    CreateShortCut "${MENU}\Класс.lnk" "$INSTDIR\tochkograf.exe" "--gui-errors class" "$INSTDIR\icons\tochkograf.ico"
    !define PROGRAM Program
    !include "${INCLUDES}\programs.nsh"
    !undef PROGRAM
    CreateShortCut "${MENU}\Руководство учителя.lnk" "$INSTDIR\guide\guide.pdf"
    CreateShortCut "${MENU}\Листы для печати.lnk" "$INSTDIR\worksheets"

    # "Open with" for .toml, taking no default: Windows goes by the last
    # extension alone, and other programs own .toml files too.
    WriteRegStr HKLM "Software\Classes\.toml\OpenWithProgids" "${PROGID}" ""
    WriteRegStr HKLM "Software\Classes\${PROGID}" "" "Лист Точкографа"
    WriteRegStr HKLM "Software\Classes\${PROGID}\DefaultIcon" "" "$INSTDIR\icons\tochkograf.ico"
    WriteRegStr HKLM "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\tochkograf.exe" "%1"'
    WriteRegStr HKLM "Software\Classes\Applications\tochkograf.exe" "FriendlyAppName" "Точкограф"
    WriteRegStr HKLM "Software\Classes\Applications\tochkograf.exe\SupportedTypes" ".toml" ""
    WriteRegStr HKLM "Software\Classes\Applications\tochkograf.exe\shell\open\command" "" '"$INSTDIR\tochkograf.exe" "%1"'

    WriteRegStr HKLM "${KEY}" "DisplayName" "Точкограф"
    WriteRegStr HKLM "${KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${KEY}" "Publisher" "The Tochkograf developers"
    WriteRegStr HKLM "${KEY}" "DisplayIcon" "$INSTDIR\icons\tochkograf.ico"
    WriteRegStr HKLM "${KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    Call un.CloseRunning
    # The files first: while one stays, so do the shortcuts and the
    # registration, and the uninstaller can be run again.
    ClearErrors
    !include "${INCLUDES}\uninstall.nsh"
    ${If} ${Errors}
        MessageBox MB_ICONSTOP \
            "Не все файлы Точкографа удалены из $INSTDIR. Закройте его программы и запустите удаление снова." \
            /SD IDOK
        SetErrorLevel 2
        Quit
    ${EndIf}
    !include "${INCLUDES}\uninstall-folders.nsh"

    Delete "${MENU}\Точкограф.lnk"
    Delete "${MENU}\Конструктор рисунков.lnk"
    Delete "${MENU}\Класс.lnk"
    !define PROGRAM UnProgram
    !include "${INCLUDES}\programs.nsh"
    Delete "${MENU}\Руководство учителя.lnk"
    Delete "${MENU}\Листы для печати.lnk"
    RMDir "${MENU}"

    DeleteRegValue HKLM "Software\Classes\.toml\OpenWithProgids" "${PROGID}"
    DeleteRegKey /ifempty HKLM "Software\Classes\.toml\OpenWithProgids"
    DeleteRegKey /ifempty HKLM "Software\Classes\.toml"
    DeleteRegKey HKLM "Software\Classes\${PROGID}"
    DeleteRegKey HKLM "Software\Classes\Applications\tochkograf.exe"

    # Run in place (_?=), the uninstaller cannot remove itself: that is its
    # caller's, as NSIS has it; every file it installed is gone.
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${KEY}"
SectionEnd
