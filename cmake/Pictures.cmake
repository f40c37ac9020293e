# Pictures are drawn as SVG in the repo; the build renders each at the size its
# width and height give, into JPEG (opaque, white ground) or GIF (one transparent
# colour), and embeds the result in TARGET under :/PREFIX/<name>.<ext>.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(IM_CONVERT NAMES convert-im6.q16 convert-im6 magick
             PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)

function(tombola_pictures)
  cmake_parse_arguments(P "" "TARGET;PREFIX" "JPEG;GIF" ${ARGN})
  set(outdir ${CMAKE_CURRENT_BINARY_DIR}/pictures)
  file(MAKE_DIRECTORY ${outdir})
  set(outputs)
  foreach(kind JPEG GIF)
    foreach(svg IN LISTS P_${kind})
      get_filename_component(name ${svg} NAME_WE)
      set(src ${CMAKE_CURRENT_SOURCE_DIR}/${svg})
      set(png ${outdir}/${name}.png)
      if(kind STREQUAL JPEG)
        set(out ${outdir}/${name}.jpg)
        add_custom_command(OUTPUT ${out}
          COMMAND ${RSVG_CONVERT} -b white -o ${png} ${src}
          COMMAND ${IM_CONVERT} ${png} -strip -interlace none -sampling-factor 4:2:0 -quality 92 ${out}
          DEPENDS ${src} VERBATIM)
      else()
        set(out ${outdir}/${name}.gif)
        add_custom_command(OUTPUT ${out}
          COMMAND ${RSVG_CONVERT} -o ${png} ${src}
          COMMAND ${IM_CONVERT} ${png} -channel A -threshold 50% +channel -strip ${out}
          DEPENDS ${src} VERBATIM)
      endif()
      list(APPEND outputs ${out})
    endforeach()
  endforeach()
  qt_add_resources(${P_TARGET} "${P_TARGET}_pictures"
    PREFIX "/${P_PREFIX}" BASE ${outdir} FILES ${outputs})
endfunction()
