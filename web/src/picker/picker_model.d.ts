// The colour's code, compiled to WebAssembly (web/module/picker_module.cpp).
export interface PickerModel {
    // "$" and the three digits of a colour laid out 0x00BBGGRR, as the designer writes it.
    colorCode(color: number): string;
}

declare const createModel: () => Promise<PickerModel>;
export default createModel;
