# SPDX-FileCopyrightText: The Tochkograf developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Manual pages, made at build time from one source each and installed under
# share/man, compressed as Debian and the RPM distributions want them (gzip
# -9n: no name or time stamp in the file). A program in /usr/bin without one
# fails the package's checks.
#   ex_man_page(SOURCE [LANG])   SOURCE is NAME.SECTION.scd, written for scdoc
#                                (whose title line must come first, before
#                                the licence's comment lines)
#   ex_help2man_page(TARGET DESCRIPTION)   the page from TARGET's --help and
#                                --version (help2man must be installed)
find_program(EX_SCDOC scdoc REQUIRED)

function(ex_man_page source)
  get_filename_component(page ${source} NAME)
  string(REGEX REPLACE "\\.scd$" "" page ${page})
  string(REGEX REPLACE ".*\\." "" section ${page})
  set(dir share/man)
  set(out ${CMAKE_BINARY_DIR}/man)
  if(ARGC GREATER 1)
    string(APPEND dir /${ARGV1})
    string(APPEND out /${ARGV1})
  endif()
  set(out ${out}/man${section}/${page}.gz)
  add_custom_command(OUTPUT ${out}
    COMMAND sh -c "mkdir -p \"$(dirname \"$1\")\" && \"$2\" <\"$0\" >\"$1.page\" && gzip -9n <\"$1.page\" >\"$1\" && rm \"$1.page\" || { rm -f \"$1\"; exit 1; }"
                     ${source} ${out} ${EX_SCDOC}
    DEPENDS ${source}
    COMMENT "Writing the manual page ${ARGV1} ${page}"
    VERBATIM)
  string(MAKE_C_IDENTIFIER "man_${ARGV1}_${page}" target)
  add_custom_target(${target} ALL DEPENDS ${out})
  install(FILES ${out} DESTINATION ${dir}/man${section})
endfunction()

function(ex_help2man_page target description)
  find_program(EX_HELP2MAN help2man REQUIRED)
  get_target_property(name ${target} OUTPUT_NAME)
  if(NOT name)
    set(name ${target})
  endif()
  set(out ${CMAKE_BINARY_DIR}/man/man1/${name}.1.gz)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man/man1
    # --help answers without a display.
    COMMAND sh -c "QT_QPA_PLATFORM=offscreen \"$0\" --no-info --no-discard-stderr --name=\"$1\" --output=\"$3.page\" \"$2\" && gzip -9n <\"$3.page\" >\"$3\" && rm \"$3.page\""
            ${EX_HELP2MAN} ${description} $<TARGET_FILE:${target}> ${out}
    DEPENDS ${target}
    COMMENT "Writing the manual page ${name}.1"
    VERBATIM)
  add_custom_target(man_${target} ALL DEPENDS ${out})
  install(FILES ${out} DESTINATION share/man/man1)
endfunction()
