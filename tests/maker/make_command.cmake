# SPDX-FileCopyrightText: The Tochkograf developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs tochkograf make and check on good and bad points lists, and on lists
# at the limits of sheet files: what make writes, check and make read back.
file(MAKE_DIRECTORY ${DIR})
file(WRITE ${DIR}/good.txt "# Кот\nlayout A\n(-3; 6), (3; 6), (5; 6,5), (−3; 6)\n== Глаз\n(1; 7)\n")
file(WRITE ${DIR}/bad.txt "(1; 1)\n# ...\n(2; 2), (3;)\n")

function(run expect_rc)
  execute_process(COMMAND ${TOOL} ${ARGN} RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out)
  if(NOT rc EQUAL expect_rc)
    message(FATAL_ERROR "tochkograf ${ARGN}: exit code ${rc}, not ${expect_rc}\n${out}${err}")
  endif()
  set(err "${err}" PARENT_SCOPE)
endfunction()

run(0 make ${DIR}/good.txt -o ${DIR}/good.tochkograf.toml)
run(0 check ${DIR}/good.tochkograf.toml)
file(READ ${DIR}/good.tochkograf.toml sheet)
if(NOT sheet MATCHES "caption = \"Кот\"" OR NOT sheet MATCHES "\\[-3;3\\] y=6")
  message(FATAL_ERROR "the sheet lacks its title or first equation:\n${sheet}")
endif()

run(2 make ${DIR}/bad.txt -o ${DIR}/bad.tochkograf.toml)
if(NOT err MATCHES "bad.txt:3: point 2: \"\" is no number")
  message(FATAL_ERROR "unexpected message: ${err}")
endif()
if(EXISTS ${DIR}/bad.tochkograf.toml)
  message(FATAL_ERROR "a bad list left a sheet behind")
endif()
run(2 make ${DIR}/good.txt)
run(2 make ${DIR}/missing.txt -o ${DIR}/x.tochkograf.toml)

# A picture too big for one window: how many columns fit and the equation
# from which on nothing does, by its number and line. 126 dots on layout A
# fill five columns of 25 and one row more.
set(dots "layout A\n")
foreach(i RANGE 0 125)
  math(EXPR x "${i} % 25 - 12")
  math(EXPR y "${i} / 25 - 2")
  string(APPEND dots "(${x}; ${y})\n")
endforeach()
file(WRITE ${DIR}/big.txt "${dots}")
run(2 make ${DIR}/big.txt -o ${DIR}/big.tochkograf.toml)
if(NOT err MATCHES "big.txt: the 126 equations do not fit one window: it holds 5 columns of 25 rows; equation 126 \\(\"\\(-12;3\\)\", line 126 of the picture\\) and those after it do not fit")
  message(FATAL_ERROR "unexpected message: ${err}")
endif()

# Back and forth 51 times between two points: a press draws each way once.
string(REPEAT ", (0; 0), (1; 0)" 25 zigzag)
file(WRITE ${DIR}/zigzag.txt "# Зигзаг\n(0; 0), (1; 0)${zigzag}\n")
run(0 make ${DIR}/zigzag.txt -o ${DIR}/zigzag.tochkograf.toml)
run(0 check ${DIR}/zigzag.tochkograf.toml)

# A title and a heading past what a sheet file keeps: refused, saying so,
# and no sheet left behind.
string(REPEAT "a" 257 title)
string(REPEAT "́" 128 accents)
file(WRITE ${DIR}/title.txt "# ${title}\n(0; 0), (1; 0)\n")
file(WRITE ${DIR}/heading.txt "== a${accents}\n(0; 0), (1; 0)\n")
foreach(case title heading)
  run(2 make ${DIR}/${case}.txt -o ${DIR}/${case}.tochkograf.toml)
  if(NOT err MATCHES "${case}.txt: the ${case}[^\n]* is 257 bytes long in UTF-8, more than the 256 a sheet keeps: shorten it")
    message(FATAL_ERROR "unexpected message: ${err}")
  endif()
  if(EXISTS ${DIR}/${case}.tochkograf.toml)
    message(FATAL_ERROR "a list past the limits left a sheet behind")
  endif()
endforeach()
