// What the binding hands over, as the page sees it (see binding/API.md).

export type ErrorEvent = {
  type: 'error';
  message: string; // the exception's whole message
  display: string; // as the error display shows it
  caption: string; // the error display's caption, the application title
  field?: number; // the parameter whose text was refused
};

// `at`: how many of the study's points came before the event.
export type StudyEvent = { at?: number } & (
  | { type: 'warning'; text: string; caption: string; endable: boolean; index: number }
  | { type: 'composition'; text: string }
  | { type: 'clear' }
  | { type: 'summary'; text: string }
  | { type: 'ended'; text: string }
  | ErrorEvent
);

// A study's points in sweep order: the swept value, V and N, 32-bit floats.
export interface StudyPoints {
  x: Float32Array;
  v: Float32Array;
  n: Float32Array;
}

export type LimitsRefusal = { type: 'limits'; text: string; caption: string };

export interface StudyTables {
  kind: number;
  csv: string;
  clipboard: string;
  readouts: string[];
  pointsForm: number; // 0, 1, 2: the noun's form after the count, «точка», «точки», «точек»
}

// The tables as the module hands them over: the read-outs one text, a line each.
export type ModelTables = Omit<StudyTables, 'readouts'> & { readouts: string };

export interface StudyRun extends Partial<StudyTables> {
  kind: number;
  outcome: 'finished' | 'ended' | 'error' | 'refused';
  events: StudyEvent[];
  optimumIndex?: number;
  points?: StudyPoints; // absent when a text was refused
  optimumFound?: boolean;
  optimum?: number;
  minimumV?: number;
}

export interface ParameterRow {
  letter: string;
  defaultText: string;
  editableOn: number[]; // the pages that edit it
  low?: number; // the task's range, where it states one
  high?: number;
}

export interface StudyRow {
  kind: number;
  page: number;
  title: string; // "V(L)"
}

// The module's functions, as embind exports them.
export interface EarthingModel {
  parameters(): ParameterRow[];
  studies(): StudyRow[];
  readParameters(texts: string[]): ErrorEvent | null;
  checkTaskPage(texts: string[]): ErrorEvent | LimitsRefusal | null;
  runStudy(kind: number, texts: string[]): StudyRun;
  endLastStudy(warningIndex: number): StudyRun | null;
  tables(kind: number): ModelTables | null;
  report(texts: string[], computed: boolean[], date: string): string;
  setLanguage(name: string): void;
}

// The calls the page makes of the model.
export type Request =
  | { op: 'parameters' }
  | { op: 'read'; texts: string[] }
  | { op: 'check'; texts: string[] }
  | { op: 'run'; kind: number; texts: string[] }
  | { op: 'end'; index: number }
  | { op: 'tables'; kind: number }
  | { op: 'report'; texts: string[]; computed: boolean[]; date: string };
