# Plays every script carefully on a 16:9 screen, and clumsily on a narrow or a wide one in turn.
execute_process(COMMAND ${PLAYTEST} --list OUTPUT_VARIABLE names OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" names "${names}")
# These take many minutes. .ci/run plays the course in the release build, and tools/endurance runs them all.
list(REMOVE_ITEM names course soak round-trips lesson-sound)

set(sizes 1024x768 2400x1080)
foreach(name ${names})
  list(REVERSE sizes)
  list(GET sizes 0 size)
  add_test(play/${name} ${PLAYTEST} ${name})
  add_test(play/${name}/clumsy ${PLAYTEST} ${name} --style clumsy --seed 2 --size ${size})
  set_tests_properties(play/${name} play/${name}/clumsy PROPERTIES TIMEOUT 600)
endforeach()

# The first run and the reward and wardrobe tutorials again with frames as long as a window's, which a wait that only
# a real clock can leave hanging fails.
foreach(name first-run rewards wardrobe)
  add_test(play/${name}/real-time ${PLAYTEST} ${name} --real-time)
  set_tests_properties(play/${name}/real-time PROPERTIES TIMEOUT 600 ENVIRONMENT SDL_AUDIODRIVER=dummy)
endforeach()

# Stray taps that leave the story's leave question open, which every wait in a story answers with "stay": the sea
# castle with the seeds and screens where its first wait was once held up by it.
foreach(run 46/1600x900 46/2560x1600 30/1600x900 43/1600x900)
  string(REPLACE "/" ";" seedAndSize ${run})
  list(GET seedAndSize 0 seed)
  list(GET seedAndSize 1 size)
  add_test(play/fisherman-3/monkey/${run} ${PLAYTEST} fisherman-3 --style monkey --seed ${seed} --size ${size})
  set_tests_properties(play/fisherman-3/monkey/${run} PROPERTIES TIMEOUT 600)
endforeach()
