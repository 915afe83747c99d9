# vocabrix_forbid_linked(pattern reason target...): stops the configure when one of the targets
# links a library whose name matches `pattern`, directly or through what it links, saying
# "<target> links <library>; <reason>".
function(vocabrix_forbid_linked pattern reason)
  foreach(checked IN LISTS ARGN)
    set(seen "")
    set(queue ${checked})
    while(queue)
      list(POP_FRONT queue current)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.+)>$" "\\1" current "${current}")
      if(current IN_LIST seen)
        continue()
      endif()
      list(APPEND seen "${current}")
      if(current MATCHES "${pattern}")
        message(FATAL_ERROR "${checked} links ${current}; ${reason}")
      endif()
      if(NOT TARGET "${current}")
        continue()
      endif()
      get_target_property(aliased "${current}" ALIASED_TARGET)
      if(aliased)
        list(APPEND queue "${aliased}")
        continue()
      endif()
      get_target_property(type "${current}" TYPE)
      get_target_property(imported "${current}" IMPORTED)
      if(NOT imported AND NOT type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(direct "${current}" LINK_LIBRARIES)
        if(direct)
          list(APPEND queue ${direct})
        endif()
      endif()
      get_target_property(interface "${current}" INTERFACE_LINK_LIBRARIES)
      if(interface)
        list(APPEND queue ${interface})
      endif()
    endwhile()
  endforeach()
endfunction()

# vocabrix_forbid_gui(target...): stops the configure when one of the targets links Qt's GUI or
# widget libraries, the PDF library, or the window library, directly or through what it links.
# The core and its tests link QtCore only; a GUI include creeping into them then fails to build
# at once.
function(vocabrix_forbid_gui)
  vocabrix_forbid_linked("Qt6?::(Gui|Widgets)|libQt6(Gui|Widgets)|^vocabrix_(pdf|ui|widgettestsupport)$"
                         "the core and its tests link QtCore only" ${ARGN})
endfunction()

# vocabrix_forbid_widgets(target...): the same for Qt's widget library and the window library
# alone. The PDF library, the command-line tool and the PDF tests may draw with QtGui, but need
# no display and no widget.
function(vocabrix_forbid_widgets)
  vocabrix_forbid_linked("Qt6?::Widgets|libQt6Widgets|^vocabrix_(ui|app|widgettestsupport)$"
                         "it may link QtGui but never widgets" ${ARGN})
endfunction()
