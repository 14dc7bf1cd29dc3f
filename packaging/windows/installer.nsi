# SPDX-FileCopyrightText: The Tochkograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer, made by build-windows.sh with makensis: for every
# user of the computer, into %ProgramFiles%\Tochkograf, with a Start-menu
# folder and "Open with" for sheet files; /S installs and uninstalls without
# a word, for a school's administrator. Defined on the command line:
# VERSION, OUTFILE, LICENCE and INCLUDES (the folder of the lists of files
# and programs that build-windows.sh writes).
Unicode true
# 64-bit, as the programs are; the 32-bit stub also needs a 32-bit Windows layer.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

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
!define MUI_FINISHPAGE_RUN "$INSTDIR\tochkograf.exe"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENCE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

Function .onInit
    ${IfNot} ${AtLeastWin10}
        MessageBox MB_ICONSTOP "Точкографу нужна Windows 10 или новее." /SD IDOK
        Abort
    ${EndIf}
    SetShellVarContext all
    SetRegView 64
FunctionEnd

Function un.onInit
    SetShellVarContext all
    SetRegView 64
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
    DeleteRegKey HKLM "${KEY}"

    !include "${INCLUDES}\uninstall.nsh"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
SectionEnd
