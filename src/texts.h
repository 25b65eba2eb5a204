// Every text of the dialogue, held once in UTF-8 and encoded for each deliverable at build time.
#pragma once

#include "encoding.h"

struct Texts {
  // The header at the start of every pass.
  Text title, separator, about_1, about_2;
  // The six questions; 4 and 6 have a plain first line and a prompt.
  Text q1, q2, q3, q4_line, q4_prompt, q5, q6_line, q6_prompt;
  // Written when the coil is too narrow for its wire.
  Text refused;
  // The result block and the repeat question.
  Text result_line, result_lead, result_unit, melted, again;
  // The answers that ask for another pass.
  Text yes[4];
};

constexpr Texts make_texts(Encoding e) {
  return {
      encode("Расчет нагрева ВЧ-катушки", e),
      encode("----------------------------------------------------------", e),
      encode("производится расчет бескаркасной ВЧ-катушки с током, зазор", e),
      encode("между витками катушки равен 0,8...1,0 от диаметра провода.", e),
      encode(" 1.  Частота, МГц =  ", e),
      encode(" 2.  Средний диаметр катушки (10-70), мм =  ", e),
      encode(" 3.  Диаметр провода (1-10), мм =  ", e),
      encode("4.  Внутрениий диаметр трубки (для цельного провода", e),
      encode("     принимается ноль), мм =  ", e),
      encode(" 5.  Сила тока в катушке (эфф.), А =  ", e),
      encode("6.  Продолжительность включения, полный цикл принят", e),
      encode("     2 минуты, (30, 60 или 100%) =  ", e),
      encode(" Введены неверные данные, начните заново!", e),
      encode("Максимальное превышение температуры провода над темпер-рой", e),
      encode(" окружающей среды = ", e),
      encode(" градусов Цельсия.", e),
      encode("Температура слишком высока, катушка расплавилась.", e),
      encode(" Рассчитать повторно? (Y/N) ", e),
      {encode("Y", e), encode("y", e), encode("Н", e), encode("н", e)},
  };
}

inline constexpr Texts kTextsUtf8 = make_texts(Encoding::utf8);
inline constexpr Texts kTextsCp866 = make_texts(Encoding::cp866);
inline constexpr Texts kTextsWin1251 = make_texts(Encoding::win1251);

// The texts of `e`, built at compile time.
constexpr const Texts& texts_for(Encoding e) {
  return e == Encoding::cp866 ? kTextsCp866 : e == Encoding::win1251 ? kTextsWin1251 : kTextsUtf8;
}
