# The rules every program-built target compiles under, in one place:
# qimora_strict. The libraries, the program, every test, benchmark and fuzz
# target link it, and qimora_check_strict() at the end of the top
# CMakeLists.txt stops the configuration when one does not, so no target
# builds with less. The flags are ones GCC (the MinGW-w64 cross compiler
# included) and clang both accept.
add_library(qimora_strict INTERFACE)

# Every string says how its bytes are to be read (no silent casts from or
# to const char * or QByteArray); no signal is tied to a slot that would
# silently narrow its arguments; no API Qt deprecated up to the 6.4 the
# program builds against (Debian 12's); `a + b` of strings builds one
# QString in one allocation. QT_DISABLE_DEPRECATED_UP_TO is the name from
# Qt 6.5 on, QT_DISABLE_DEPRECATED_BEFORE the one Qt 6.4 reads. There is no
# QT_STRICT_ITERATORS: Qt 6 dropped it, its container iterators are always
# the strict kind.
target_compile_definitions(qimora_strict INTERFACE
  QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_CAST_FROM_BYTEARRAY
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_DISABLE_DEPRECATED_UP_TO=0x060400 QT_DISABLE_DEPRECATED_BEFORE=0x060400
  QT_USE_QSTRINGBUILDER
  # `emit`, `signals`, `slots` collide with other libraries' names; the
  # sources say Q_EMIT, Q_SIGNALS, Q_SLOTS.
  QT_NO_KEYWORDS
  # Qt asserts stay on in every build type we ship to testers.
  QT_FORCE_ASSERTS)

# Warnings the whole tree keeps at zero. Not among them: -Wconversion and
# -Wsign-conversion (GCC finds int-to-size_t index arithmetic in the bet
# writers, benchmarks and tests; making those casts is a change of its own),
# -Wnull-dereference (GCC's depends on the optimiser and fires inside Qt's
# inline code), -Wuseless-cast (GCC's own; the fixed-width casts it names
# are not useless on every platform).
target_compile_options(qimora_strict INTERFACE
  -Wall -Wextra -Wpedantic
  -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wold-style-cast -Wcast-qual
  -Wformat=2 -Wundef -Wextra-semi -Wzero-as-null-pointer-constant -Wimplicit-fallthrough
  -Wdouble-promotion -Wmissing-declarations
  "$<$<CXX_COMPILER_ID:GNU>:-Wduplicated-cond;-Wlogical-op>")
if(QIMORA_WERROR)
  target_compile_options(qimora_strict INTERFACE -Werror)
endif()

# The hardening Debian builds its packages with, on the Linux builds that
# are not instrumented: stack protection, checked string and memory calls,
# format strings that cannot be exploited, a read-only relocation table
# bound at start, position-independent executables. Release builds keep
# debug information; the package strips it into a -dbgsym package of its own.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT QIMORA_SANITIZE AND NOT QIMORA_FUZZ)
  target_compile_options(qimora_strict INTERFACE
    -fstack-protector-strong -fstack-clash-protection -Wformat -Werror=format-security
    # Fortified calls need the optimiser; some compilers predefine the level.
    "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>"
    "$<$<CONFIG:Release>:-g>")
  target_link_options(qimora_strict INTERFACE -Wl,-z,relro -Wl,-z,now)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  include(CheckPIESupported)
  check_pie_supported()
endif()

# Fails the configuration on a target of the program's own directories
# that does not link qimora_strict.
function(qimora_check_strict dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      get_target_property(libs ${t} LINK_LIBRARIES)
      if(NOT "qimora_strict" IN_LIST libs)
        message(FATAL_ERROR "${t} (${dir}) does not link qimora_strict; every target compiles "
                            "under the program's flags (cmake/strict.cmake)")
      endif()
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    qimora_check_strict(${sub})
  endforeach()
endfunction()
