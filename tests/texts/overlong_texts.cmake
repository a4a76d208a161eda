# The text check on a copy of the game's assets in which a button's label and a spoken line
# are far too long in English: it fails, naming each box, its scene and the language.
# cmake -DGAME=... -DASSETS=... -DWORK=... -P overlong_texts.cmake
file(REMOVE_RECURSE ${WORK})
file(COPY ${ASSETS}/ DESTINATION ${WORK})
file(READ ${WORK}/My/lang.txt lang)
set(long_play "=Play every level of the game from the very beginning")
set(long_line "=The cave is waiting for you up ahead, past the pits and the walls and the slopes, past the checkpoints and the flags, further than you have ever gone before, where the dragon sleeps on its gold and dreams of long swords")
string(REPLACE "=开始游戏=Play\n" "=开始游戏${long_play}\n" lang "${lang}")
string(REPLACE "=The cave is waiting for you up ahead\n" "${long_line}\n" lang "${lang}")
file(WRITE ${WORK}/My/lang.txt "${lang}")

execute_process(COMMAND ${CMAKE_COMMAND} -E env TRAILBLADE_ASSETS=${WORK} ${GAME} --check-texts
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}")
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "--check-texts exited ${rc}, not 1, on over-long texts\n${err}")
endif()
foreach(expected
    "KVRT_MainMenu Canvas/MainMenuPanel/PlayButton/Label [en]: needs "
    "Main Stage1/BlackSmith/Bubble/Text [en]: needs ")
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "--check-texts did not report \"${expected}...\"")
  endif()
endforeach()
string(FIND "${out}" "[zh]" chinese)
if(NOT chinese EQUAL -1)
  message(FATAL_ERROR "--check-texts reported a Chinese text, though only English ones were made longer")
endif()
