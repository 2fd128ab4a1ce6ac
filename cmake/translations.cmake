# The translations: po/LANG.po is compiled by msgfmt into locale/LANG/LC_MESSAGES/varnholt.mo beside the
# game in the build folder (where the game run from there finds it) and installed under
# share/locale. po/varnholt.pot, the translators' template, is made from the catalogue of texts by
# `cmake --build build --target pot`; the test guard.pot fails while the committed one is stale.
find_program(MSGFMT msgfmt REQUIRED)
find_program(XGETTEXT xgettext REQUIRED)

set(VARNHOLT_TEXT_SOURCES ${CMAKE_SOURCE_DIR}/src/render/texts.cpp ${CMAKE_SOURCE_DIR}/src/render/campaign_texts.h)
file(GLOB VARNHOLT_PO_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/*.po)
set(VARNHOLT_MO_FILES)
foreach(po ${VARNHOLT_PO_FILES})
  get_filename_component(lang ${po} NAME_WE)
  set(mo ${CMAKE_BINARY_DIR}/locale/${lang}/LC_MESSAGES/varnholt.mo)
  add_custom_command(
    OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/locale/${lang}/LC_MESSAGES
    COMMAND ${MSGFMT} --check --output-file=${mo} ${po}
    DEPENDS ${po}
    COMMENT "Compiling the ${lang} translation"
    VERBATIM)
  list(APPEND VARNHOLT_MO_FILES ${mo})
  install(FILES ${mo} DESTINATION ${CMAKE_INSTALL_DATADIR}/locale/${lang}/LC_MESSAGES)
endforeach()
# The pseudo-language of the translations' check (tools/po/pseudo.py): made from the template beside the
# real ones in the build folder, never installed.
set(VARNHOLT_PSEUDO en@pseudo)
set(pseudo_mo ${CMAKE_BINARY_DIR}/locale/${VARNHOLT_PSEUDO}/LC_MESSAGES/varnholt.mo)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_custom_command(
  OUTPUT ${pseudo_mo}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/locale/${VARNHOLT_PSEUDO}/LC_MESSAGES
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/po/pseudo.py ${CMAKE_SOURCE_DIR}/po/varnholt.pot
          ${CMAKE_BINARY_DIR}/pseudo.po
  COMMAND ${MSGFMT} --check --output-file=${pseudo_mo} ${CMAKE_BINARY_DIR}/pseudo.po
  DEPENDS ${CMAKE_SOURCE_DIR}/po/varnholt.pot ${CMAKE_SOURCE_DIR}/tools/po/pseudo.py
  COMMENT "Making the pseudo-language of the translations' check"
  VERBATIM)
add_custom_target(varnholt_translations ALL DEPENDS ${VARNHOLT_MO_FILES} ${pseudo_mo})

# What the game draws in each language, and in the pseudo-language: nothing left in English, nothing cut.
foreach(lang ${VARNHOLT_PSEUDO} de)
  add_test(NAME translations.drawn.${lang}
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/po/drawn_check.py --game $<TARGET_FILE:varnholt>
                   --source ${CMAKE_SOURCE_DIR} --language ${lang})
endforeach()

set(VARNHOLT_XGETTEXT_ARGS --language=C++ --from-code=UTF-8 --keyword --keyword=Words --keyword=Plural:1,2
    --add-comments=TRANSLATORS: --add-location=file --sort-by-file --package-name=varnholt
    --package-version=${PROJECT_VERSION} --msgid-bugs-address=varnholt@localhost)
add_custom_target(pot
  COMMAND ${XGETTEXT} ${VARNHOLT_XGETTEXT_ARGS} --output=${CMAKE_SOURCE_DIR}/po/varnholt.pot
          --directory=${CMAKE_SOURCE_DIR} src/render/texts.cpp src/render/campaign_texts.h
  COMMENT "Writing po/varnholt.pot from the catalogue of texts"
  VERBATIM)
string(REPLACE ";" " " VARNHOLT_XGETTEXT_LINE "${VARNHOLT_XGETTEXT_ARGS}")
add_test(NAME guard.pot
         COMMAND bash ${CMAKE_SOURCE_DIR}/tools/po/check.sh ${CMAKE_SOURCE_DIR} ${XGETTEXT} ${MSGFMT}
                 "${VARNHOLT_XGETTEXT_LINE}")
