# The install as an application developer meets it: installs the build into a fresh prefix,
# builds examples/ there with only the installed files (find_package(VRQNKT)), runs both
# examples headless against a new SQLite database, and compiles one of them again with the
# flags pkg-config gives. Any failing step fails the test.
# Then the code blocks of docs/guide.md marked for it are compiled, and its gallery program run,
# against the same install.
# The programs are built with the compiler and the instrumenting flags the libraries were built
# with (CXX, CXX_FLAGS): libraries built under the sanitizers need their runtime in every
# program that links them.
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK=... [-DCXX=... -DCXX_FLAGS=...]
#         -P InstallTest.cmake
cmake_minimum_required(VERSION 3.25)
foreach(v BUILD_DIR SOURCE_DIR WORK)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "${v} is not set")
  endif()
endforeach()
if(NOT CXX)
  set(CXX c++)
endif()
separate_arguments(cxx_flags UNIX_COMMAND "${CXX_FLAGS}")

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    string(REPLACE ";" " " cmd "${ARGN}")
    message(FATAL_ERROR "failed (${rc}): ${cmd}\n${out}\n${err}")
  endif()
  message(STATUS "${out}")
endfunction()

file(REMOVE_RECURSE ${WORK})
set(prefix ${WORK}/prefix)
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

# Nothing of the source tree may be needed: the examples are copied out of it first.
file(COPY ${SOURCE_DIR}/examples DESTINATION ${WORK})
run(${CMAKE_COMMAND} -S ${WORK}/examples -B ${WORK}/build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    -DCMAKE_CXX_COMPILER=${CXX} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
    -DCMAKE_PREFIX_PATH=${prefix})
run(${CMAKE_COMMAND} --build ${WORK}/build)

# Headless: no display, so the examples use the headless backend even under a desktop.
set(env ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY LC_ALL=C TZ=UTC)
run(${env} ${WORK}/build/bound_form ${WORK}/stock.db --check)
run(${env} ${WORK}/build/bound_form ${WORK}/stock.db --screenshot ${WORK}/stock.png)
run(${env} ${WORK}/build/form_file ${WORK}/examples/form_file/contacts.form ${WORK}/contacts.db
    --check)
run(${env} ${WORK}/build/form_file ${WORK}/examples/form_file/contacts.form ${WORK}/contacts.db
    --screenshot ${WORK}/contacts.png)
foreach(png stock.png contacts.png)
  if(NOT EXISTS ${WORK}/${png})
    message(FATAL_ERROR "${png} was not written")
  endif()
endforeach()

# pkg-config: the same program from the flags of the installed .pc files.
file(GLOB_RECURSE pcs ${prefix}/*/vrqnkt.pc)
list(GET pcs 0 pc)
get_filename_component(pcdir ${pc} DIRECTORY)
set(ENV{PKG_CONFIG_PATH} ${pcdir})
execute_process(COMMAND pkg-config --cflags --libs vrqnkt vrqnkt-db_sqlite vrqnkt-backend_sdl
                        vrqnkt-testing
                OUTPUT_VARIABLE flags RESULT_VARIABLE rc OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "pkg-config does not know the installed package")
endif()
separate_arguments(flags UNIX_COMMAND "${flags}")
get_filename_component(libdir ${pcdir} DIRECTORY)
run(${CXX} ${cxx_flags} ${WORK}/examples/bound_form/main.cpp ${flags} -Wl,-rpath,${libdir}
    -o ${WORK}/bound_form_pc)
run(${env} ${WORK}/bound_form_pc ${WORK}/stock-pc.db --check)

# The guide's code blocks marked `cpp compile`: each is compiled on its own against the install.
execute_process(COMMAND pkg-config --cflags vrqnkt vrqnkt-db_sqlite vrqnkt-designer vrqnkt-testing
                OUTPUT_VARIABLE cflags OUTPUT_STRIP_TRAILING_WHITESPACE)
separate_arguments(cflags UNIX_COMMAND "${cflags}")
file(READ ${SOURCE_DIR}/docs/guide.md rest)
set(open "```cpp compile\n")
string(LENGTH "${open}" open_len)
set(n 0)
while(TRUE)
  string(FIND "${rest}" "${open}" at)
  if(at EQUAL -1)
    break()
  endif()
  math(EXPR at "${at} + ${open_len}")
  string(SUBSTRING "${rest}" ${at} -1 rest)
  string(FIND "${rest}" "```" end)
  if(end EQUAL -1)
    message(FATAL_ERROR "docs/guide.md: a cpp compile block is not closed")
  endif()
  string(SUBSTRING "${rest}" 0 ${end} code)
  string(SUBSTRING "${rest}" ${end} -1 rest)
  math(EXPR n "${n} + 1")
  file(WRITE ${WORK}/guide/block${n}.cpp "${code}")
  run(${CXX} ${cxx_flags} ${cflags} -Wall -Wextra -Werror -c ${WORK}/guide/block${n}.cpp
      -o ${WORK}/guide/block${n}.o)
endwhile()
if(n EQUAL 0)
  message(FATAL_ERROR "docs/guide.md has no block marked cpp compile")
endif()
message(STATUS "compiled ${n} blocks of docs/guide.md")

# The block marked `cpp run` is a whole program: linked, run headless, it renders the families.
execute_process(COMMAND pkg-config --cflags --libs vrqnkt
                OUTPUT_VARIABLE runflags OUTPUT_STRIP_TRAILING_WHITESPACE)
separate_arguments(runflags UNIX_COMMAND "${runflags}")
file(READ ${SOURCE_DIR}/docs/guide.md rest)
set(open "```cpp run\n")
string(FIND "${rest}" "${open}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "docs/guide.md has no block marked cpp run")
endif()
string(LENGTH "${open}" open_len)
math(EXPR at "${at} + ${open_len}")
string(SUBSTRING "${rest}" ${at} -1 rest)
string(FIND "${rest}" "```" end)
string(SUBSTRING "${rest}" 0 ${end} code)
file(WRITE ${WORK}/guide/gallery.cpp "${code}")
run(${CXX} ${cxx_flags} ${WORK}/guide/gallery.cpp ${runflags} -Wall -Wextra -Werror "-Wl,-rpath,${libdir}"
    -o ${WORK}/guide/gallery)
run(${env} ${WORK}/guide/gallery ${WORK}/families.png)
if(NOT EXISTS ${WORK}/families.png)
  message(FATAL_ERROR "the gallery of docs/guide.md wrote no picture")
endif()

# Every installed header, all in one file: a header that includes one left out of the install
# (or a system header no package provides) fails here.
file(GLOB_RECURSE headers RELATIVE ${prefix}/include/vrqnkt ${prefix}/include/vrqnkt/*.h)
set(all "")
foreach(h IN LISTS headers)
  string(APPEND all "#include \"${h}\"\n")
endforeach()
file(WRITE ${WORK}/all_headers.cpp "${all}")
execute_process(COMMAND pkg-config --cflags vrqnkt vrqnkt-db_sqlite vrqnkt-db_postgres
                        vrqnkt-backend_sdl vrqnkt-designer vrqnkt-testing
                OUTPUT_VARIABLE allflags OUTPUT_STRIP_TRAILING_WHITESPACE)
separate_arguments(allflags UNIX_COMMAND "${allflags}")
run(${CXX} ${cxx_flags} ${allflags} -Wall -Wextra -Werror -fsyntax-only ${WORK}/all_headers.cpp)
