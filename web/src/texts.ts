// Every text of the exercise, from the file the window's texts come from too.
import data from '../../texts/texts.json';

export const T = data;
export const W = data.web;

// A text with %1, %2, ... replaced by the arguments.
export function fill(template: string, ...args: (string | number)[]): string {
  return template.replace(/%(\d)/g, (all, d: string) => {
    const value = args[Number(d) - 1];
    return value === undefined ? all : String(value);
  });
}
